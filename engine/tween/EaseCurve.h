#pragma once

#include <vector>

namespace engine {

// A designer-drawn ease: keys of (time, value) joined by cubic Hermite segments. Used as a
// custom ease (SetEase(curve)) or on its own.
class EaseCurve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;
        float outTangent = 0.0f;
    };

    EaseCurve() = default;
    explicit EaseCurve(std::vector<Key> keys);

    // Straight line from (0, 0) to (1, 1), and the classic slow-fast-slow curve.
    static EaseCurve Linear();
    static EaseCurve EaseInOut();

    // Keys are kept sorted by time; a key at an existing time replaces it.
    void AddKey(Key key);
    const std::vector<Key>& keys() const { return keys_; }

    // Before the first key and after the last the curve holds the end values; no keys gives 0.
    float Evaluate(float time) const;
    float operator()(float time) const { return Evaluate(time); }

private:
    std::vector<Key> keys_;
};

}  // namespace engine
