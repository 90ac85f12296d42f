#include "game/Simulator/SimulationRandom.h"

namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void SimulationRandom::Seed(std::uint64_t seed, std::uint64_t stream) {
    // The stream index is mixed in on its own, so neighbouring seeds and streams do not overlap.
    std::uint64_t mix = seed;
    const std::uint64_t streamKey = SplitMix(mix) ^ (stream * 0xd1b54a32d192ed03ULL);
    std::uint64_t x = streamKey;
    for (auto& v : s_) v = SplitMix(x);
}

std::uint64_t SimulationRandom::NextUInt64() {
    const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

float SimulationRandom::value() {
    constexpr float kScale = 1.0f / 16777215.0f;
    return static_cast<float>(NextUInt64() >> 40) * kScale;
}
