#pragma once
#include <cstdint>
#include <cstring>
#include <string_view>

namespace engine::nrbf {

// Every input bit reaches the low bits that open-addressed tables index by.
inline uint64_t MixBits(uint64_t h) {
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    return h ^ (h >> 33);
}

// A hash of short texts (guids, names) that reads them eight bytes at a time.
inline uint64_t HashText(std::string_view s) {
    uint64_t h = 0x9E3779B97F4A7C15ull ^ s.size();
    size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
        uint64_t w;
        std::memcpy(&w, s.data() + i, 8);
        h = MixBits(h ^ w);
    }
    uint64_t tail = 0;
    if (i < s.size()) std::memcpy(&tail, s.data() + i, s.size() - i);
    return MixBits(h ^ tail);
}

}  // namespace engine::nrbf
