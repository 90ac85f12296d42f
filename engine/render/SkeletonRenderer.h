#pragma once
// Draws the SkeletonAnimation on the same object with one material (the atlas). The
// override map swaps that material for another at drawing time, per skeleton, so a
// costume can change the texture without touching the shared material.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SkeletonAnimation;

class SkeletonRenderer : public Renderer {
public:
    // Where a slot's attachment is drawn: a box on a bone, back to front in `slots` order.
    struct SlotLayout {
        std::string slot;
        std::string bone;
        Vector2 offset;  // of the box centre from the bone, in the bone's space
        Vector2 size;    // skeleton units
        // Cut from the drawn material's main texture when set (a costume atlas); otherwise
        // the picture named after the attachment.
        Rect atlasRect{};
    };

    static constexpr const char* mainTexture = "_MainTex";

    std::map<std::shared_ptr<Material>, std::shared_ptr<Material>> customMaterialOverride;
    std::vector<SlotLayout> slots;

    // What is drawn in place of `material`; itself without an override.
    std::shared_ptr<Material> MaterialToDraw() const;
    SkeletonAnimation* skeletonAnimation() const;
    // World-space box around every slot that shows an attachment; the object's position
    // when none does.
    Bounds2D bounds() const;
};

}  // namespace engine
