#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Orthographic camera looking down -z at the x/y plane. Screen points are pixels with
// the origin at the bottom-left, like the pointer.
class Camera : public Component {
public:
    float orthographicSize = 5;  // half the visible height in world units
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    int depth = 0;  // the lowest active one is main

    // Size of the surface drawn to; the backend keeps it current.
    static inline Vector2 screenSize{1125, 2436};

    static Camera* main();

    Camera();
    ~Camera() override;

    float aspect() const { return screenSize.y > 0 ? screenSize.x / screenSize.y : 1.0f; }
    float pixelsPerUnit() const {
        return orthographicSize > 0 ? screenSize.y / (2 * orthographicSize) : 1.0f;
    }
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;

private:
    // Every camera alive, in creation order: main() is asked many times a frame, and
    // searching the whole scene for cameras each time was a tenth of a headless frame.
    static std::vector<Camera*>& Alive();
};

}  // namespace engine
