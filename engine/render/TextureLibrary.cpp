/*
 * Keeps one process-wide table of textures by name, filled by Register or on demand by Find
 * through the installed loader.
 */
#include "engine/render/TextureLibrary.h"

namespace engine {

std::map<std::string, std::shared_ptr<Texture>>& TextureLibrary::Textures() {
    // Built on first use, so registration during static initialisation finds it ready.
    static std::map<std::string, std::shared_ptr<Texture>> textures;
    return textures;
}

TextureLibrary::Loader& TextureLibrary::CurrentLoader() {
    static Loader loader;
    return loader;
}

void TextureLibrary::Register(const std::string& name, std::shared_ptr<Texture> texture) {
    if (texture && texture->name.empty()) texture->name = name;
    Textures()[name] = std::move(texture);
}

std::shared_ptr<Texture> TextureLibrary::Find(const std::string& name) {
    if (name.empty()) return nullptr;
    auto& textures = Textures();
    if (auto it = textures.find(name); it != textures.end()) return it->second;
    std::shared_ptr<Texture> texture;
    if (CurrentLoader()) texture = CurrentLoader()(name);
    if (!texture) texture = Texture::Create(1, 1, Color::white());
    texture->name = name;
    textures[name] = texture;
    return texture;
}

bool TextureLibrary::Has(const std::string& name) {
    return Textures().count(name) != 0;
}

void TextureLibrary::SetLoader(Loader loader) {
    CurrentLoader() = std::move(loader);
}

// The loader stays, and textures held elsewhere live on.
void TextureLibrary::Clear() {
    Textures().clear();
}

}  // namespace engine
