#pragma once
// Draws the SkeletonAnimation on the same object with one material (the atlas). The
// override map swaps that material for another at drawing time, per skeleton, so a
// costume can change the texture without touching the shared material.
#include <map>
#include <memory>

#include "engine/render/Renderer.h"

namespace engine {

class SkeletonAnimation;

class SkeletonRenderer : public Renderer {
public:
    std::map<std::shared_ptr<Material>, std::shared_ptr<Material>> customMaterialOverride;

    // What is drawn in place of `material`; itself without an override.
    std::shared_ptr<Material> MaterialToDraw() const;
    SkeletonAnimation* skeletonAnimation() const;
};

}  // namespace engine
