/*
 * Drives a skeleton through one frame: time advances the animation state, the state poses the
 * bones, and world transforms follow. Skeleton and state are set up from the same data and must
 * stay paired. Other code joins in through the two events, or asks for material swaps and bone
 * positions between frames.
 */
#include "engine/render/SkeletonAnimation.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data) {
    Initialize(std::move(data));
}

void SkeletonAnimation::Initialize(std::shared_ptr<const SkeletonData> data) {
    // The skeleton takes a copy of the pointer before the state takes the original; moved from
    // first, it would be null here.
    skeleton = Skeleton(data);
    state.SetData(std::move(data));
}

const std::string& SkeletonAnimation::MaterialFor(const std::string& material) const {
    auto it = customMaterialOverride.find(material);
    // The result refers to the argument itself or to the map's entry, so it must not outlive
    // either.
    return it == customMaterialOverride.end() ? material : it->second;
}

Vector3 SkeletonAnimation::BoneWorldPosition(const std::string& name) const {
    const SkeletonData* data = skeleton.data();
    return BoneWorldPosition(data ? data->FindBoneIndex(name) : -1);
}

Vector3 SkeletonAnimation::BoneWorldPosition(int boneIndex) const {
    const auto& bones = skeleton.bones();
    // An index of -1 or past the end leaves local at zero, which the transform turns into the
    // object's own position.
    const Vector2 local = boneIndex >= 0 && boneIndex < static_cast<int>(bones.size())
                              ? bones[static_cast<std::size_t>(boneIndex)].WorldPosition()
                              : Vector2{};
    return transform().TransformPoint(Vector3(local.x, local.y, 0.0f));
}

void SkeletonAnimation::Update() {
    Step(Time::deltaTime());
}

void SkeletonAnimation::Step(float deltaTime) {
    if (!valid()) return;
    // A deltaTime of 0.02 at timeScale 0.5 advances the state by 0.01.
    state.Update(deltaTime * timeScale);
    Pose();
}

void SkeletonAnimation::Pose() {
    // Clips write only the bones they have keys for, so without this reset a bone would keep the
    // pose of an animation that no longer moves it.
    skeleton.SetToSetupPose();
    state.Apply(skeleton);
    UpdateLocal.Invoke(*this);
    // Runs after UpdateLocal so that bones moved by handlers are included; local changes made in
    // UpdateWorld miss this pass.
    skeleton.UpdateWorldTransform();
    UpdateWorld.Invoke(*this);
}

}  // namespace engine
