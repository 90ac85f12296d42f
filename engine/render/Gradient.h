#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Colours along 0…1, blended linearly between keys.
class Gradient {
public:
    struct Key {
        float time;
        Color color;
    };

    Gradient() = default;
    Gradient(std::vector<Key> keys);
    static Gradient Between(Color from, Color to) { return Gradient({{0, from}, {1, to}}); }

    const std::vector<Key>& keys() const { return keys_; }
    // White with no keys.
    Color Evaluate(float time) const;

private:
    std::vector<Key> keys_;
};

}  // namespace engine
