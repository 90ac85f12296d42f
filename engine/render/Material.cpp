#include "engine/render/Material.h"

namespace engine {

float Material::GetFloat(const std::string& property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

Vector4 Material::GetVector(const std::string& property) const {
    auto it = vectors_.find(property);
    return it == vectors_.end() ? Vector4{} : it->second;
}

Color Material::GetColor(const std::string& property) const {
    auto it = vectors_.find(property);
    if (it == vectors_.end()) return Color::white();
    return {it->second.x, it->second.y, it->second.z, it->second.w};
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : it->second;
}

bool Material::HasProperty(const std::string& property) const {
    return floats_.count(property) || vectors_.count(property) || textures_.count(property);
}

}  // namespace engine
