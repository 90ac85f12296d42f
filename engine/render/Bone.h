#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/render/SkeletonData.h"

namespace engine {

// A posed bone. Local values are relative to the parent bone; world values are in the
// skeleton's own space (the space of the object that carries it), refreshed by
// Skeleton::UpdateWorldTransform.
class Bone {
public:
    Bone(const SkeletonData::BoneData& data, Bone* parent);

    const SkeletonData::BoneData& data() const { return *data_; }
    const std::string& name() const { return data_->name; }
    Bone* parent() const { return parent_; }

    float x = 0.0f, y = 0.0f;
    float rotation = 0.0f;  // degrees
    float scaleX = 1.0f, scaleY = 1.0f;

    void SetToSetupPose();
    void UpdateWorldTransform();

    float worldX() const { return worldX_; }
    float worldY() const { return worldY_; }
    Vector2 WorldPosition() const { return {worldX_, worldY_}; }
    float WorldRotation() const;
    // Skeleton space ↔ this bone's local space.
    Vector2 LocalToWorld(Vector2 local) const;
    Vector2 WorldToLocal(Vector2 world) const;
    // Places the bone at a skeleton-space position by setting its local x and y (through the
    // parent's current world transform), and refreshes its own world position.
    void SetPositionSkeletonSpace(Vector2 position);

private:
    const SkeletonData::BoneData* data_;
    Bone* parent_;
    // World matrix [a b; c d] and translation.
    float a_ = 1.0f, b_ = 0.0f, c_ = 0.0f, d_ = 1.0f;
    float worldX_ = 0.0f, worldY_ = 0.0f;
    // The cosine and sine of the rotation whose bits are `turnedBy_`.
    std::uint32_t turnedBy_ = 0;
    float cos_ = 1.0f, sin_ = 0.0f;
    bool turnKnown_ = false;
};

}  // namespace engine
