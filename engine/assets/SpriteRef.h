#pragma once
#include <string>

namespace engine {

// A sprite named in the design data; the renderer looks it up by name. Empty means none.
struct SpriteRef {
    std::string name;

    bool empty() const { return name.empty(); }
    friend bool operator==(const SpriteRef&, const SpriteRef&) = default;
};

}  // namespace engine
