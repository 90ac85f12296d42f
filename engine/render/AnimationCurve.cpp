/*
 * Keeps keys in time order and blends linearly between the two neighbours of the asked time; the
 * constructor and AddKey both uphold the order that the binary search in Evaluate relies on.
 */
#include "engine/render/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Key> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

void AnimationCurve::AddKey(float time, float value) {
    auto at =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
    keys_.insert(at, {time, value});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 1;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    auto hi =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& b = *hi;
    const Key& a = *(hi - 1);
    float span = b.time - a.time;
    // With keys (0, 2) and (4, 10), time 1 gives 2 + 8 * 1 / 4 = 4.
    return span > 0 ? a.value + (b.value - a.value) * (time - a.time) / span : b.value;
}

}  // namespace engine
