#pragma once
// Textures by the names design data uses (a costume's skin texture, an icon). Art painted
// in code registers itself; a backend that can decode files installs a loader for the rest.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

class TextureLibrary {
public:
    using Loader = std::function<std::shared_ptr<Texture>(const std::string& name)>;

    static void Register(const std::string& name, std::shared_ptr<Texture> texture);
    // Registered, else loaded once, else a 1×1 white stand-in carrying the name, so a
    // missing picture shows as a blank rather than stopping play. Empty names give null.
    static std::shared_ptr<Texture> Find(const std::string& name);
    static bool Has(const std::string& name);
    static void SetLoader(Loader loader);
    static void Clear();

private:
    static std::map<std::string, std::shared_ptr<Texture>>& Textures();
    static Loader& CurrentLoader();
};

}  // namespace engine
