/*
 * Draws everything from one shared generator, built on first use with the default seed, so the
 * number and order of calls decide what later callers get.
 */
#include "engine/core/Random.h"

#include <cmath>

#include "engine/core/RandomGenerator.h"

namespace engine {
namespace {

RandomGenerator& Source() {
    static RandomGenerator generator(Random::defaultSeed);
    return generator;
}

}  // namespace

void Random::InitState(std::uint64_t seed) {
    Source().Seed(seed);
}

std::uint64_t Random::NextUInt64() {
    return Source().NextUInt64();
}

float Random::value() {
    return Source().value();
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widening to 64 bits fits even the full int range. For a span of 10, limit is a multiple of
    // 10 and the few draws from it upward are repeated.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Rejection keeps every value equally likely.
    std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t r;
    do r = NextUInt64();
    while (r >= limit);
    return static_cast<int>(min + static_cast<std::int64_t>(r % span));
}

float Random::Range(float min, float max) {
    return min + (max - min) * value();
}

Vector2 Random::insideUnitCircle() {
    float angle = value() * 2 * Mathf::PI;
    // The square root evens out density by area: a draw of 0.25 gives radius 0.5, whose circle
    // holds a quarter of the area.
    float radius = std::sqrt(value());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

}  // namespace engine
