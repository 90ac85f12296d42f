#pragma once
// A random stream of one simulator run. Each run draws from its own stream, derived from the
// batch seed and the run's index, so a batch replays whatever threads share it out.
#include <cstdint>

#include "engine/core/RandomGenerator.h"

class SimulationRandom {
public:
    explicit SimulationRandom(std::uint64_t seed = 0, std::uint64_t stream = 0) { Seed(seed, stream); }

    void Seed(std::uint64_t seed, std::uint64_t stream = 0);
    std::uint64_t NextUInt64() { return generator_.NextUInt64(); }
    // Uniform in [0, 1], both ends included, like the engine's source.
    float value() { return generator_.value(); }

private:
    engine::RandomGenerator generator_;
};
