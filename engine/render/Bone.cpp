#include "engine/render/Bone.h"

#include <cmath>
#include <cstdint>

#include "engine/core/Compat.h"

namespace engine {

Bone::Bone(const SkeletonData::BoneData& data, Bone* parent) : data_(&data), parent_(parent) {
    SetToSetupPose();
}

void Bone::SetToSetupPose() {
    x = data_->x;
    y = data_->y;
    rotation = data_->rotation;
    scaleX = data_->scaleX;
    scaleY = data_->scaleY;
}

void Bone::UpdateWorldTransform() {
    // Most bones keep their angle from frame to frame: the turn is worked out again only
    // when it changed.
    // Compared bit for bit: -0 turns to a sine of -0.
    if (BitCast<std::uint32_t>(rotation) != turnedBy_ || !turnKnown_) {
        const float r = rotation * Mathf::Deg2Rad;
        cos_ = std::cos(r);
        sin_ = std::sin(r);
        turnedBy_ = BitCast<std::uint32_t>(rotation);
        turnKnown_ = true;
    }
    const float cs = cos_;
    const float sn = sin_;
    const float la = cs * scaleX, lb = -sn * scaleY, lc = sn * scaleX, ld = cs * scaleY;
    if (parent_ == nullptr) {
        a_ = la;
        b_ = lb;
        c_ = lc;
        d_ = ld;
        worldX_ = x;
        worldY_ = y;
        return;
    }
    const Bone& p = *parent_;
    a_ = p.a_ * la + p.b_ * lc;
    b_ = p.a_ * lb + p.b_ * ld;
    c_ = p.c_ * la + p.d_ * lc;
    d_ = p.c_ * lb + p.d_ * ld;
    worldX_ = p.a_ * x + p.b_ * y + p.worldX_;
    worldY_ = p.c_ * x + p.d_ * y + p.worldY_;
}

float Bone::WorldRotation() const {
    return std::atan2(c_, a_) * Mathf::Rad2Deg;
}

Vector2 Bone::LocalToWorld(Vector2 local) const {
    return {a_ * local.x + b_ * local.y + worldX_, c_ * local.x + d_ * local.y + worldY_};
}

Vector2 Bone::WorldToLocal(Vector2 world) const {
    const float det = a_ * d_ - b_ * c_;
    if (std::fabs(det) < 1e-12f) return {};
    const float dx = world.x - worldX_;
    const float dy = world.y - worldY_;
    return {(d_ * dx - b_ * dy) / det, (a_ * dy - c_ * dx) / det};
}

void Bone::SetPositionSkeletonSpace(Vector2 position) {
    // The parents' world transforms may be a frame old while bones are being posed.
    Bone* chain[64];
    int n = 0;
    for (Bone* p = parent_; p != nullptr && n < 64; p = p->parent_) chain[n++] = p;
    while (n > 0) chain[--n]->UpdateWorldTransform();
    const Vector2 local = parent_ ? parent_->WorldToLocal(position) : position;
    x = local.x;
    y = local.y;
    UpdateWorldTransform();
}

}  // namespace engine
