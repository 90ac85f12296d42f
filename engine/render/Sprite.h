#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 size() const { return {width, height}; }
    // Lower edges inside, upper edges outside, so abutting rects never both hit.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    // The common part; empty (zero size at the far corner's side) when they do not meet.
    constexpr Rect Intersect(const Rect& o) const {
        float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        float x1 = std::min(x + width, o.x + o.width), y1 = std::min(y + height, o.y + o.height);
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    constexpr bool operator==(const Rect&) const = default;
};

// A piece of a texture with a pivot and a size in world units.
class Sprite {
public:
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect rect;                  // pixels of the texture, origin top-left
    Vector2 pivot{0.5f, 0.5f};  // normalized, (0,0) bottom-left
    float pixelsPerUnit = 100;
    // Texels at each edge that keep their size when an interface image is sliced: corners
    // stay as drawn, edges stretch one way, the middle both.
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;
    } border;
    bool hasBorder() const {
        return border.left > 0 || border.bottom > 0 || border.right > 0 || border.top > 0;
    }

    // The whole texture when `rect` is empty.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect = {},
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);

    Vector2 worldSize() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
};

}  // namespace engine
