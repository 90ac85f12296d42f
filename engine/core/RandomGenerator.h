#pragma once

#include <cstdint>

namespace engine {

// xoshiro256** seeded through splitmix64: small, fast, and the same stream for the same
// seed on every machine. The engine's one source uses it, and so can anything that needs
// a stream of its own (a simulator run per thread).
class RandomGenerator {
public:
    static std::uint64_t SplitMix64(std::uint64_t& x);

    explicit RandomGenerator(std::uint64_t seed = 0) { Seed(seed); }

    void Seed(std::uint64_t seed);
    std::uint64_t NextUInt64();
    float value();  // uniform in [0, 1], both ends included

private:
    std::uint64_t s_[4] = {};
};

}  // namespace engine
