#include "game/Simulator/SimulationRandom.h"

void SimulationRandom::Seed(std::uint64_t seed, std::uint64_t stream) {
    // The stream index is mixed in on its own, so neighbouring seeds and streams do not overlap.
    std::uint64_t mix = seed;
    generator_.Seed(engine::RandomGenerator::SplitMix64(mix) ^ (stream * 0xd1b54a32d192ed03ULL));
}
