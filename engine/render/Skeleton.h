#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Bone.h"
#include "engine/render/SkeletonData.h"
#include "engine/render/Skin.h"

namespace engine {

// One posed instance of a SkeletonData: its bones and the skin it wears.
class Skeleton {
public:
    Skeleton() = default;
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    Skeleton(Skeleton&&) = default;
    Skeleton& operator=(Skeleton&&) = default;
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData* data() const { return data_.get(); }
    const std::shared_ptr<const SkeletonData>& sharedData() const { return data_; }

    std::vector<Bone>& bones() { return bones_; }
    const std::vector<Bone>& bones() const { return bones_; }
    Bone* FindBone(const std::string& name);
    const Bone* FindBone(const std::string& name) const;

    // A skin of the data, by name. Unknown names log an error and keep the current skin.
    bool SetSkin(const std::string& name);
    // A skin made here, e.g. several of the data's skins added together.
    void SetSkin(Skin skin);
    const Skin* skin() const { return skin_ ? &*skin_ : nullptr; }
    const std::string& GetAttachment(const std::string& slot) const;

    void SetToSetupPose();
    void UpdateWorldTransform();

private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;  // same order as the data: parents first
    std::optional<Skin> skin_;
};

}  // namespace engine
