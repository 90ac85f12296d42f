/*
 * Decodes picture files into textures and plugs that into TextureLibrary as its loader. A missing
 * file gives null silently; one that exists but cannot be decoded also logs a warning.
 */
#include "engine/sdl/SdlImageLoader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureLibrary.h"

namespace engine {

std::shared_ptr<Texture> SdlImageLoader::Load(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        Log::Warning("cannot read picture " + path + ": " + IMG_GetError());
        return nullptr;
    }
    // Whatever the file's format, bytes now come as R, G, B, A, which the indexing below relies
    // on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return nullptr;
    auto texture = Texture::Create(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by pitch, as they may be padded beyond width × 4.
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const Uint8* p = row + x * 4;
            // The texture starts clear, so fully transparent pixels need no write.
            if (p[3] == 0) continue;
            texture->SetPixel(x, y, Color::FromBytes(p[0], p[1], p[2], p[3]));
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return texture;
}

void SdlImageLoader::Install(const std::string& dir) {
    // Copies `dir`, since the loader outlives this call. With "art", the name "hat" loads
    // art/hat.png.
    TextureLibrary::SetLoader([dir](const std::string& name) {
        return Load((std::filesystem::path(dir) / (name + ".png")).string());
    });
}

}  // namespace engine
