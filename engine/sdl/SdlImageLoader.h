#pragma once
// Pictures from PNG files through SDL_image, for TextureLibrary: "<dir>/<name>.png".
#include <memory>
#include <string>

namespace engine {

class Texture;

class SdlImageLoader {
public:
    // Null when the file is missing or cannot be decoded (a missing picture is normal: the
    // library then falls back to its stand-in).
    static std::shared_ptr<Texture> Load(const std::string& path);
    // Makes TextureLibrary look for unregistered names in `dir`.
    static void Install(const std::string& dir);
};

}  // namespace engine
