#pragma once

#include <vector>

namespace engine {

// Keys joined by straight segments; flat before the first and after the last key.
class AnimationCurve {
public:
    struct Key {
        float time, value;
    };

    AnimationCurve() = default;
    AnimationCurve(std::vector<Key> keys);
    static AnimationCurve Constant(float value) { return AnimationCurve({{0, value}}); }
    static AnimationCurve Linear(float from, float to) { return AnimationCurve({{0, from}, {1, to}}); }

    // Keeps the keys sorted by time.
    void AddKey(float time, float value);
    const std::vector<Key>& keys() const { return keys_; }
    // 1 with no keys, so an unset width curve leaves the multiplier alone.
    float Evaluate(float time) const;

private:
    std::vector<Key> keys_;
};

}  // namespace engine
