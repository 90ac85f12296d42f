/*
 * Saves a block of packed 32-bit pixels as a PNG through stb_image_write.
 */
#include "engine/draw/PngWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace engine {

bool WritePng(const std::string& path, const std::uint32_t* pixels, int width, int height,
              std::string& error) {
    if (!pixels || width <= 0 || height <= 0) {
        error = "nothing to write to " + path;
        return false;
    }
    // Cleared first so that an error left by some earlier call is not reported as this one's; if
    // it is still 0 after a failure, the message gives no reason.
    errno = 0;
    if (!stbi_write_png(path.c_str(), width, height, 4, pixels, width * 4)) {
        error = "cannot write " + path + (errno ? std::string(": ") + std::strerror(errno) : std::string());
        return false;
    }
    return true;
}

}  // namespace engine
