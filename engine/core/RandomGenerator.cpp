/*
 * Expands a 64-bit seed into four state words, then steps them to produce the stream that value()
 * scales into floats.
 */
#include "engine/core/RandomGenerator.h"

namespace engine {
namespace {
std::uint64_t Rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
}  // namespace

std::uint64_t RandomGenerator::SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

void RandomGenerator::Seed(std::uint64_t seed) {
    // SplitMix64 advances the local copy of seed, so the four words differ and the state cannot be
    // all zero, which the generator could never leave.
    for (auto& v : s_) v = SplitMix64(seed);
}

std::uint64_t RandomGenerator::NextUInt64() {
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

float RandomGenerator::value() {
    // 24 bits over 2^24 - 1 steps, so both 0 and 1 can come out.
    constexpr float kScale = 1.0f / 16777215.0f;
    return static_cast<float>(NextUInt64() >> 40) * kScale;
}

}  // namespace engine
