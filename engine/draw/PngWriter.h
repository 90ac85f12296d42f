#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Writes RGBA pixels (0xAABBGGRR, top row first) as a PNG; false with `error` set.
bool WritePng(const std::string& path, const std::uint32_t* pixels, int width, int height,
              std::string& error);

}  // namespace engine
