#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A uniform Catmull-Rom spline through every point, read by distance so
// that a tween along it moves at an even speed.
class CatmullRomPath {
public:
    // `resolution` samples per segment measure the length.
    explicit CatmullRomPath(std::vector<Vector3> points, int resolution = 10);

    // t in 0…1 of the length; 0 is the first point, 1 the last.
    Vector3 Evaluate(float t) const;
    // Point on segment i (between points i and i+1) at parameter u in 0…1.
    Vector3 SegmentPoint(int segment, float u) const;
    float length() const { return cumulative_.empty() ? 0.0f : cumulative_.back(); }
    const std::vector<Vector3>& points() const { return points_; }

private:
    // The parts of a segment's polynomial that do not depend on u, each worked out exactly as
    // the whole expression would work it out.
    struct Segment {
        Vector3 constant, linear, square, cube;
    };

    std::vector<Vector3> points_;
    int resolution_;
    std::vector<Segment> segments_;
    std::vector<float> cumulative_;  // length from the start at each sample
    // Where the last reading found its sample: a tween reads forward, a step or two on.
    mutable std::size_t hint_ = 0;
};

}  // namespace engine
