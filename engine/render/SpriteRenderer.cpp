/*
 * Computes the world box by transforming the sprite's four corners and taking their extremes;
 * without a sprite it shrinks to the object's position.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

Bounds2D SpriteRenderer::bounds() const {
    Vector3 p = transform().position();
    if (!sprite) return {p, p};
    Vector2 size = sprite->worldSize();
    // The pivot sits at the local origin: a 2×1 sprite with a centred pivot starts at (-1, -0.5).
    Vector2 lo = {-sprite->pivot.x * size.x, -sprite->pivot.y * size.y};
    Vector2 corners[4] = {lo, {lo.x + size.x, lo.y}, {lo.x, lo.y + size.y}, lo + size};
    // Starts inside out so the first corner replaces both limits.
    Bounds2D b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (Vector2 c : corners) {
        Vector2 w = transform().TransformPoint(Vector3{c.x, c.y, 0});
        b.min = {std::min(b.min.x, w.x), std::min(b.min.y, w.y)};
        b.max = {std::max(b.max.x, w.x), std::max(b.max.y, w.y)};
    }
    return b;
}

}  // namespace engine
