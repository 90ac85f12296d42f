#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

// The one random source (xoshiro256**, seeded through splitmix64). Deterministic
// for a given seed so headless runs replay.
class Random {
public:
    static constexpr std::uint64_t defaultSeed = 0x5eed;  // also restored by Scene::Reset

    static void InitState(std::uint64_t seed);
    static float value();                      // uniform in [0, 1], both ends included
    static int Range(int min, int max);        // [min, max); min when max <= min
    static float Range(float min, float max);  // [min, max], both ends included
    static Vector2 insideUnitCircle();
    static std::uint64_t NextUInt64();
};

}  // namespace engine
