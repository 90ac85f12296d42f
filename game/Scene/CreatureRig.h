#pragma once
// Puts an object's or a boss's rig on a picture holder: the skeleton playing its animations
// and the renderer that draws the picture on the body bone with a material of its own, which
// the hit flash and the combo look override.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Canvas;
class Image;
class RectTransform;
class SkeletonRenderer;
class Transform;
}  // namespace engine

class CreatureRig {
public:
    // Objects are pictured this wide; bosses stand taller than any of them.
    static constexpr float objectSize = 2.0f;
    static constexpr float bossSize = 3.6f;

    // `picture` is a texture name; `size` the picture's square side in world units.
    static engine::SkeletonRenderer* Build(engine::Transform* holder, const std::string& name,
                                           const std::string& picture, float size, int sortingOrder);

    // A health bar on a root canvas of its own (its owner follows and releases it): a dark
    // frame, a trailing fill when `backColor` is given, and the fill over it.
    struct Bar {
        engine::Canvas* canvas = nullptr;
        engine::RectTransform* bar = nullptr;
        engine::Image* back = nullptr;
        engine::Image* fill = nullptr;
    };
    static Bar BuildBar(const std::string& name, engine::Vector2 size, engine::Color fillColor,
                        const engine::Color* backColor = nullptr);
};
