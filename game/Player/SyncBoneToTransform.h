#pragma once
// Lets a scene object drive one bone: after the animation has posed the bones and before
// world transforms are computed, the bone is put at this object's local (x, y).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Bone;
class SkeletonAnimation;
}  // namespace engine

class SyncBoneToTransform : public engine::Component {
public:
    engine::SkeletonAnimation* skeleton = nullptr;
    std::string boneName;
    engine::Bone* bone = nullptr;

    void Start() override;
    void OnDestroy() override;

    void UpdateLocal(engine::SkeletonAnimation& animated);

private:
    engine::SubscriptionId updateLocalId_ = 0;
};
