/*
 * Looks up shader inputs by name, giving a default for an unset one, and works out the shifting
 * tint.
 */
#include "engine/render/Material.h"

#include <cmath>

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
    // Colours share the vector map, so a value set by SetVector reads back here as r, g, b, a.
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

// Each channel is scaled between 0.2 and 1 by sines a third of a turn apart; at time 0 red gets
// 0.6, green about 0.95, blue about 0.25. Alpha is kept.
Color Material::Tint(Color c, float time) const {
    if (!shifting()) return c;
    const float a = time * 2.5f;
    return {c.r * (0.6f + 0.4f * std::sin(a)), c.g * (0.6f + 0.4f * std::sin(a + 2.094f)),
            c.b * (0.6f + 0.4f * std::sin(a + 4.189f)), c.a};
}

}  // namespace engine
