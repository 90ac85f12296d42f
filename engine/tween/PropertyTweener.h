/*
 * Tweens any type with the needed arithmetic from its current value to an end value. Startup reads
 * the getter once and fixes start, end and change; ApplyAt then computes each value from these and
 * passes it to the setter.
 */
#pragma once

#include <cmath>
#include <functional>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

namespace tweendetail {
inline float Snap(float v) {
    return std::round(v);
}
inline Vector2 Snap(Vector2 v) {
    return {std::round(v.x), std::round(v.y)};
}
inline Vector3 Snap(Vector3 v) {
    return {std::round(v.x), std::round(v.y), std::round(v.z)};
}
inline Color Snap(Color c) {
    return c;
}  // colours have no whole units
}  // namespace tweendetail

// From the value found at start to `end` through a getter/setter pair.
template <class T>
class PropertyTweener : public Tween {
public:
    PropertyTweener(std::function<T()> get, std::function<void(T)> set, T end, float seconds)
        : get_(std::move(get)), set_(std::move(set)), endInput_(end) {
        duration = seconds > 0.0f ? seconds : 0.0f;
    }

    // Both values are resolved in Startup; until then they hold the default T{}.
    const T& startValue() const { return start_; }
    const T& endValue() const { return end_; }

protected:
    void Startup() override {
        start_ = get_();
        end_ = relative ? start_ + endInput_ : endInput_;
        change_ = end_ - start_;
    }

    void ApplyAt(float loopTime, int loopIndex) override {
        const float p = Progress(loopTime, loopIndex);
        // From 10 to 15 with increment 2 and p = 0.5 this gives 10 + 5 * 2.5 = 22.5.
        T v = start_ + change_ * (p + static_cast<float>(IncrementFor(loopIndex)));
        // Only the written value is rounded, to 23 in that case, so rounding never builds up
        // between updates.
        if (snapping) v = tweendetail::Snap(v);
        set_(v);
    }

private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T endInput_;
    T start_{};
    T end_{};
    T change_{};
};

}  // namespace engine
