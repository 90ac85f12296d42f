#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/render/AnimationState.h"
#include "engine/render/Skeleton.h"
#include "engine/render/SkeletonData.h"

namespace engine {

// Plays a skeleton on a scene object. Each frame (Update, scaled time × timeScale): the
// state advances, the bones return to their setup pose and take the animations' pose,
// UpdateLocal is raised (handlers may move bones), world transforms are computed, then
// UpdateWorld is raised.
class SkeletonAnimation : public Component {
public:
    SkeletonAnimation() = default;
    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data);

    // Starts over with new data: setup pose, no skin, empty tracks.
    void Initialize(std::shared_ptr<const SkeletonData> data);
    bool valid() const { return skeleton.data() != nullptr; }

    Skeleton skeleton;
    AnimationState state;
    float timeScale = 1.0f;

    engine::Event<SkeletonAnimation&> UpdateLocal;
    engine::Event<SkeletonAnimation&> UpdateWorld;

    // Drawing swaps a material (by name) for another; the renderer reads this.
    std::map<std::string, std::string> customMaterialOverride;
    const std::string& MaterialFor(const std::string& material) const;

    // A bone's position in the scene (through this object's transform). A missing bone
    // gives the object's own position.
    Vector3 BoneWorldPosition(const std::string& bone) const;
    // The same by the bone's index in the data (FindBoneIndex), for callers that look up once.
    Vector3 BoneWorldPosition(int boneIndex) const;

    void Update() override;
    // One frame's work with the given time (before timeScale).
    void Step(float deltaTime);

private:
    void Pose();
};

}  // namespace engine
