#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/SkeletonClip.h"
#include "engine/render/Skin.h"

namespace engine {

// The shared, read-only description of a skeleton: bones (parents before children),
// animations, skins and event names. Many SkeletonAnimations can play one SkeletonData.
class SkeletonData {
public:
    struct BoneData {
        std::string name;
        int index = 0;
        int parent = -1;  // index, -1 for a root
        float x = 0.0f, y = 0.0f;
        float rotation = 0.0f;  // degrees
        float scaleX = 1.0f, scaleY = 1.0f;
    };

    explicit SkeletonData(std::string name = "");

    const std::string& name() const { return name_; }

    // The parent must exist already (empty for a root). Returns the bone's index, or -1 with
    // an error logged for an unknown parent or a repeated name.
    int AddBone(const std::string& name, const std::string& parent = "", Vector2 position = {},
                float rotation = 0.0f, Vector2 scale = {1.0f, 1.0f});
    // Replaces an animation of the same name.
    SkeletonClip& AddAnimation(const std::string& name, float duration);
    Skin& AddSkin(const std::string& name);
    // Declares an event name that animations may fire.
    void AddEvent(const std::string& name);

    const std::vector<BoneData>& bones() const { return bones_; }
    const BoneData* FindBone(const std::string& name) const;
    int FindBoneIndex(const std::string& name) const;
    const SkeletonClip* FindAnimation(const std::string& name) const;
    const Skin* FindSkin(const std::string& name) const;
    bool HasEvent(const std::string& name) const;
    std::vector<std::string> AnimationNames() const;
    std::vector<std::string> SkinNames() const;

private:
    std::string name_;
    std::vector<BoneData> bones_;
    std::map<std::string, int> boneIndex_;
    std::map<std::string, SkeletonClip> animations_;
    std::map<std::string, Skin> skins_;
    std::vector<std::string> events_;
};

}  // namespace engine
