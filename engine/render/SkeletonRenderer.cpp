/*
 * Picks the material to draw with and measures the box a skeleton covers in the world. The bones
 * come from the SkeletonAnimation on the same object, while the slots give each picture's place
 * and size on its bone. The box follows the current pose and skin, so ask again after either
 * changes.
 */
#include "engine/render/SkeletonRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SkeletonAnimation.h"

namespace engine {

std::shared_ptr<Material> SkeletonRenderer::MaterialToDraw() const {
    auto it = customMaterialOverride.find(material);
    return it == customMaterialOverride.end() ? material : it->second;
}

SkeletonAnimation* SkeletonRenderer::skeletonAnimation() const {
    // Looked up on each call, and null when the object has no such component.
    return gameObject()->GetComponent<SkeletonAnimation>();
}

Bounds2D SkeletonRenderer::bounds() const {
    const Vector3 p = transform().position();
    // Starts inside out, so the first corner replaces both min and max.
    Bounds2D b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    bool any = false;
    if (SkeletonAnimation* animation = skeletonAnimation(); animation && animation->valid())
        for (const SlotLayout& slot : slots) {
            const Bone* bone = animation->skeleton.FindBone(slot.bone);
            // A slot whose bone is missing, or for which the skin names no attachment, adds
            // nothing to the box.
            if (!bone || animation->skeleton.GetAttachment(slot.slot).empty()) continue;
            for (float sx : {-1.0f, 1.0f})
                for (float sy : {-1.0f, 1.0f}) {
                    // With offset 0 and size 4 x 2 the corners are (±2, ±1). All four are
                    // transformed, because after a rotation any of them may be outermost.
                    const Vector2 local = bone->LocalToWorld(
                        {slot.offset.x + sx * slot.size.x * 0.5f, slot.offset.y + sy * slot.size.y * 0.5f});
                    const Vector3 w = transform().TransformPoint(Vector3{local.x, local.y, 0});
                    b.min = {std::min(b.min.x, w.x), std::min(b.min.y, w.y)};
                    b.max = {std::max(b.max.x, w.x), std::max(b.max.y, w.y)};
                    any = true;
                }
        }
    // With no slot counted, the result is a box of zero size at the object's position, not the
    // inside-out start values.
    return any ? b : Bounds2D{p, p};
}

}  // namespace engine
