/*
 * Converts between world units and screen pixels around the camera's position, and picks the main
 * camera from a list that the constructor and destructor keep current.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/LiveList.h"
#include "engine/core/Transform.h"

namespace engine {

std::vector<Camera*>& Camera::Alive() {
    return LiveList<Camera>::All();
}

Camera::Camera() {
    LiveList<Camera>::Add(this);
}

Camera::~Camera() {
    LiveList<Camera>::Remove(this);
}

// Only a strictly lower depth replaces the best so far, so among equals the first in the list
// wins. Returns nullptr when no camera is active.
Camera* Camera::main() {
    Camera* best = nullptr;
    for (Camera* c : Alive())
        if (c->isActiveAndEnabled() && (!best || c->depth < best->depth)) best = c;
    return best;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    Vector3 eye = transform().position();
    float ppu = pixelsPerUnit();
    return {(world.x - eye.x) * ppu + screenSize.x * 0.5f, (world.y - eye.y) * ppu + screenSize.y * 0.5f,
            world.z - eye.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    Vector3 eye = transform().position();
    float ppu = pixelsPerUnit();
    return {(screen.x - screenSize.x * 0.5f) / ppu + eye.x, (screen.y - screenSize.y * 0.5f) / ppu + eye.y,
            screen.z + eye.z};
}

}  // namespace engine
