#pragma once
#include <cstdint>

namespace engine {

// Every input bit reaches the low bits that open-addressed tables index by.
constexpr std::uint64_t MixBits(std::uint64_t h) {
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    return h ^ (h >> 33);
}

}  // namespace engine
