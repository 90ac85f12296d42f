#pragma once
// What the boss's and the creatures' bars share: a root canvas of their own that lives,
// shows and hides with the world object that owns it, and a box placed each frame at the
// screen position of a point in the world.
#include <memory>

#include "engine/core/Math.h"

namespace engine {
class Camera;
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

class WorldAnchoredBar {
public:
    // Sorting order of these canvases: over the world and under the HUD.
    static constexpr int sortingOrder = 5;

    // Moves `box` (anchored at the bottom-left of its root canvas) over `anchor` as `cam`
    // sees it. Without a camera (headless) the box stays where it is.
    static void Place(engine::RectTransform* box, const engine::Transform* anchor, const engine::Camera* cam);
    // The canvas follows its owner: shown while the owner is, gone with it. Held weakly, as a
    // scene reset may take it first.
    static void SetShown(const std::weak_ptr<engine::GameObject>& canvas, bool shown);
    static void Release(std::weak_ptr<engine::GameObject>& canvas);
};
