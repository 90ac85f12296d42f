#pragma once
#include <cstdint>
#include <cstring>
#include <string_view>

#include "engine/core/Hash.h"

namespace engine::nrbf {

using engine::MixBits;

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
