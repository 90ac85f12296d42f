/*
 * Turns PNG files into engine textures. Load reads a whole file into memory and passes it to
 * Decode, which checks the header, expands the picture to RGBA and copies it over pixel by pixel.
 * Install hands the library a callback that builds a path from a picture's name and calls Load.
 */
#include "engine/draw/PictureLoader.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureLibrary.h"

#define STBI_ONLY_PNG
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace engine {

std::shared_ptr<Texture> PictureLoader::Decode(const unsigned char* bytes, std::size_t size,
                                               const std::string& name) {
    // Art is small; anything claiming more is damaged or not ours.
    constexpr int kMaxSide = 8192;
    int w = 0, h = 0, channels = 0;
    // The header is checked before any pixels are decoded, so a file claiming huge sides is
    // refused without allocating for them. The limit of 64 MiB (64u << 20) also keeps the cast of
    // `size` to int in range.
    if (size == 0 || size > 64u << 20 ||
        !stbi_info_from_memory(bytes, static_cast<int>(size), &w, &h, &channels) || w <= 0 || h <= 0 ||
        w > kMaxSide || h > kMaxSide) {
        Log::Warning("cannot read picture " + name + ": not a PNG of a sensible size");
        return nullptr;
    }
    unsigned char* rgba = stbi_load_from_memory(bytes, static_cast<int>(size), &w, &h, &channels, 4);
    if (!rgba) {
        Log::Warning("cannot read picture " + name + ": " + stbi_failure_reason());
        return nullptr;
    }
    auto texture = Texture::Create(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = rgba + (static_cast<std::size_t>(y) * w + x) * 4;
            if (p[3] == 0) continue;
            texture->SetPixel(x, y, Color::FromBytes(p[0], p[1], p[2], p[3]));
        }
    }
    stbi_image_free(rgba);
    return texture;
}

std::shared_ptr<Texture> PictureLoader::Load(const std::string& path) {
    std::error_code ec;
    // Returns without a warning, unlike the failures below.
    if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) {
        Log::Warning("cannot read picture " + path);
        return nullptr;
    }
    return Decode(bytes.data(), bytes.size(), path);
}

void PictureLoader::Install(const std::string& dir) {
    TextureLibrary::SetLoader([dir](const std::string& name) {
        return Load((std::filesystem::path(dir) / (name + ".png")).string());
    });
}

}  // namespace engine
