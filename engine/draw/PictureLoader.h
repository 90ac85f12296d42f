#pragma once
// Pictures from PNG files through stb_image, for TextureLibrary: "<dir>/<name>.png".
#include <cstddef>
#include <memory>
#include <string>

namespace engine {

class Texture;

class PictureLoader {
public:
    // Null when the file is missing or cannot be decoded (a missing picture is normal: the
    // library then falls back to its stand-in).
    static std::shared_ptr<Texture> Load(const std::string& path);
    static std::shared_ptr<Texture> Decode(const unsigned char* bytes, std::size_t size,
                                           const std::string& name);
    // Makes TextureLibrary look for unregistered names in `dir`.
    static void Install(const std::string& dir);
};

}  // namespace engine
