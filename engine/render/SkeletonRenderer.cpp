#include "engine/render/SkeletonRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/SkeletonAnimation.h"

namespace engine {

std::shared_ptr<Material> SkeletonRenderer::MaterialToDraw() const {
    auto it = customMaterialOverride.find(material);
    return it == customMaterialOverride.end() ? material : it->second;
}

SkeletonAnimation* SkeletonRenderer::skeletonAnimation() const {
    return gameObject()->GetComponent<SkeletonAnimation>();
}

}  // namespace engine
