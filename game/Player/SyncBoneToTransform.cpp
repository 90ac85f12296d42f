/*
 * Puts one named bone at this object's local position each time the skeleton raises UpdateLocal.
 * Start finds the bone and subscribes; OnDestroy gives the subscription back, since the handler
 * holds this.
 */
#include "game/Player/SyncBoneToTransform.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SkeletonAnimation.h"

void SyncBoneToTransform::Start() {
    if (!skeleton) return;
    bone = skeleton->skeleton.FindBone(boneName);
    if (!bone) engine::Log::Error("SyncBoneToTransform: the skeleton has no bone \"" + boneName + "\"");
    if (!updateLocalId_)
        updateLocalId_ =
            skeleton->UpdateLocal.Subscribe([this](engine::SkeletonAnimation& a) { UpdateLocal(a); });
}

void SyncBoneToTransform::OnDestroy() {
    if (updateLocalId_ && skeleton) skeleton->UpdateLocal.Unsubscribe(updateLocalId_);
    updateLocalId_ = 0;
}

void SyncBoneToTransform::UpdateLocal(engine::SkeletonAnimation&) {
    if (!bone) return;
    const engine::Vector3 p = transform().localPosition;
    // Skeleton space does not depend on the parent bone's pose; the object's z is dropped.
    bone->SetPositionSkeletonSpace({p.x, p.y});
}
