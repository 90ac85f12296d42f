#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class GameObject;
class Graphic;

// Routes the primary pointer to the interface each frame, before the components' Update:
// press to the handler under it, drags once it moves far enough, release to the pressed
// handler, click when the release is over the object that took the press; the wheel to the
// scroll handler under the pointer.
class EventSystem {
public:
    static constexpr float dragThreshold = 10;  // screen pixels

    // Registers the per-frame step once; canvases call it when they wake.
    static void EnsureInstalled();
    // One frame's pointer work (the installed step calls it).
    static void Process();

    // Raycast targets under the point, front first: canvases by sorting order, then later
    // drawn over earlier. Layouts are brought up to date first.
    static std::vector<Graphic*> RaycastAll(Vector2 screenPoint);
    static bool IsPointerOverGameObject(Vector2 screenPoint);
    // A press at the point would land on `target` or one of its children first.
    static bool Reaches(GameObject* target, Vector2 screenPoint);
    static bool IsPointerOverGameObject();  // at the pointer's position

    // Forgets the press in progress (scene reset).
    static void Clear();
};

}  // namespace engine
