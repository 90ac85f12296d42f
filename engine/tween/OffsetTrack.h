#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

// The shape of a punch or a shake: offsets at evenly spaced moments, starting and ending at
// zero, with smooth turns between them.
class OffsetTrack {
public:
    OffsetTrack() = default;
    explicit OffsetTrack(std::vector<Vector3> points) : points_(std::move(points)) {}

    static OffsetTrack Punch(Vector3 punch, float duration, int vibrato, float elasticity);
    // Directions in the x/y plane scaled per axis by strength; z, if any, swings on its own.
    static OffsetTrack ShakePosition(Vector3 strength, float duration, int vibrato, float randomness,
                                     bool fadeOut, ShakeRandomness mode);
    static OffsetTrack ShakeRotation(Vector3 strength, float duration, int vibrato, float randomness,
                                     bool fadeOut, ShakeRandomness mode);

    // t in 0…1.
    Vector3 Evaluate(float t) const;
    const std::vector<Vector3>& points() const { return points_; }

private:
    std::vector<Vector3> points_;
};

}  // namespace engine
