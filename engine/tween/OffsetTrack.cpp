/*
 * Builds lists of offsets for punches and shakes and reads them back by normalized time. Each
 * factory gets its number of swings from Swings, fills in one point per swing and adds a zero at
 * both ends, so the offset value returns to where it began. Duration only affects the number of
 * swings; Evaluate spreads the points evenly over 0…1.
 */
#include "engine/tween/OffsetTrack.h"

#include <cmath>

#include "engine/core/Random.h"

namespace engine {

namespace {

// Truncates, so vibrato 10 over 0.55 seconds gives 5 swings. The minimum of 1 keeps the divisions
// by the count valid.
int Swings(float duration, int vibrato) {
    const int n = static_cast<int>(static_cast<float>(vibrato) * duration);
    return n < 1 ? 1 : n;
}

// Successive directions, in degrees; each turns about half way round from the last.
std::vector<float> Directions(int count, float randomness, ShakeRandomness mode) {
    std::vector<float> out;
    out.reserve(count);
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 0; i < count; ++i) {
        out.push_back(angle);
        float turn = Random::Range(-randomness, randomness);
        if (mode == ShakeRandomness::harmonic) turn *= 0.25f;
        // With randomness 90 the next direction lies 90 to 270 degrees on; harmonic mode narrows
        // that to 157.5 to 202.5.
        angle += 180.0f + turn;
    }
    return out;
}

float Amplitude(int i, int count, bool fadeOut, ShakeRandomness mode) {
    float a = fadeOut ? static_cast<float>(count - i) / static_cast<float>(count) : 1.0f;
    if (mode == ShakeRandomness::harmonic && (i % 2) == 1) a *= 0.75f;
    return a;
}

}  // namespace

OffsetTrack OffsetTrack::Punch(Vector3 punch, float duration, int vibrato, float elasticity) {
    elasticity = Mathf::Clamp01(elasticity);
    const int n = Swings(duration, vibrato);
    std::vector<Vector3> pts{Vector3::zero()};
    for (int i = 0; i < n; ++i) {
        const float decay = static_cast<float>(n - i) / static_cast<float>(n);
        // Odd swings go the opposite way, scaled by elasticity. Four swings at elasticity 0.5 give
        // factors 1, -0.375, 0.5, -0.125; elasticity 0 removes the backswing.
        pts.push_back((i % 2) == 0 ? punch * decay : punch * (-decay * elasticity));
    }
    pts.push_back(Vector3::zero());
    return OffsetTrack(std::move(pts));
}

OffsetTrack OffsetTrack::ShakePosition(Vector3 strength, float duration, int vibrato, float randomness,
                                       bool fadeOut, ShakeRandomness mode) {
    const int n = Swings(duration, vibrato);
    const std::vector<float> dirs = Directions(n, randomness, mode);
    std::vector<Vector3> pts{Vector3::zero()};
    for (int i = 0; i < n; ++i) {
        const float a = dirs[i] * Mathf::Deg2Rad;
        const float amp = Amplitude(i, n, fadeOut, mode);
        const float z = strength.z != 0.0f ? Random::Range(-strength.z, strength.z) : 0.0f;
        pts.push_back(Vector3(std::cos(a) * strength.x, std::sin(a) * strength.y, z) * amp);
    }
    pts.push_back(Vector3::zero());
    return OffsetTrack(std::move(pts));
}

OffsetTrack OffsetTrack::ShakeRotation(Vector3 strength, float duration, int vibrato, float randomness,
                                       bool fadeOut, ShakeRandomness mode) {
    const int n = Swings(duration, vibrato);
    const std::vector<float> dirs = Directions(n, randomness, mode);
    std::vector<Vector3> pts{Vector3::zero()};
    for (int i = 0; i < n; ++i) {
        const float a = dirs[i] * Mathf::Deg2Rad;
        const float amp = Amplitude(i, n, fadeOut, mode);
        // x and y share the sine and swing together, while z follows a quarter turn apart.
        pts.push_back(Vector3(std::sin(a) * strength.x, std::sin(a) * strength.y, std::cos(a) * strength.z) *
                      amp);
    }
    pts.push_back(Vector3::zero());
    return OffsetTrack(std::move(pts));
}

Vector3 OffsetTrack::Evaluate(float t) const {
    if (points_.empty()) return Vector3::zero();
    if (points_.size() == 1 || t <= 0.0f) return points_.front();
    if (t >= 1.0f) return points_.back();
    // t is below 1 here, so i + 1 stays inside the list. Six points at t = 0.5 give pos 2.5,
    // midway between points 2 and 3.
    const float pos = t * static_cast<float>(points_.size() - 1);
    const auto i = static_cast<std::size_t>(pos);
    const float u = pos - static_cast<float>(i);
    const float smooth = (1.0f - std::cos(u * Mathf::PI)) * 0.5f;
    return Vector3::LerpUnclamped(points_[i], points_[i + 1], smooth);
}

}  // namespace engine
