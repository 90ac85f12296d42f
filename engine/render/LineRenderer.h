#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/AnimationCurve.h"
#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

namespace engine {

// A strip through points; width and colour vary along its length (0 at the first point,
// 1 at the last).
class LineRenderer : public Renderer {
public:
    bool useWorldSpace = true;  // else the points are local to this object
    AnimationCurve widthCurve;
    float widthMultiplier = 0.1f;
    Gradient colorGradient;

    void SetPositions(std::vector<Vector3> points) { positions_ = std::move(points); }
    void SetPosition(int index, Vector3 point);  // grows the list when needed
    int positionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int count);
    Vector3 GetPosition(int index) const;
    const std::vector<Vector3>& positions() const { return positions_; }
    // The list resized to `count`, for a line redrawn every frame to write its points in place.
    std::vector<Vector3>& EditPositions(int count) {
        SetPositionCount(count);
        return positions_;
    }

    void SetColors(Color start, Color end) { colorGradient = Gradient::Between(start, end); }
    float WidthAt(float t) const { return widthCurve.Evaluate(t) * widthMultiplier; }
    // The points in world space.
    std::vector<Vector3> WorldPositions() const;
    // Fraction of the length at each point (by distance), for width and colour.
    std::vector<float> Fractions() const;

private:
    std::vector<Vector3> positions_;
};

}  // namespace engine
