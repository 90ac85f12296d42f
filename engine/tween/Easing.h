#pragma once

#include <functional>
#include <limits>

namespace engine {

enum class Ease {
    linear,
    inSine,
    outSine,
    inOutSine,
    inQuad,
    outQuad,
    inOutQuad,
    inCubic,
    outCubic,
    inOutCubic,
    inQuart,
    outQuart,
    inOutQuart,
    inQuint,
    outQuint,
    inOutQuint,
    inExpo,
    outExpo,
    inOutExpo,
    inCirc,
    outCirc,
    inOutCirc,
    inBack,
    outBack,
    inOutBack,
    inElastic,
    outElastic,
    inOutElastic,
    inBounce,
    outBounce,
    inOutBounce,
    custom,
};

// Maps normalized time 0…1 to eased progress. Every ease maps 0 to 0 and 1 to 1; back and
// elastic overshoot in between.
class Easing {
public:
    static constexpr float defaultOvershoot = 1.70158f;

    // `overshoot` is the back overshoot, or the elastic amplitude (values below 1 act as 1);
    // NaN picks the default. `period` is the elastic period; 0 or less picks the default.
    static float Evaluate(Ease ease, float t, float overshoot = nanValue(), float period = 0.0f);

    // Ease::custom with a curve (an EaseCurve or any callable).
    static float Evaluate(Ease ease, const std::function<float(float)>& curve, float t,
                          float overshoot = nanValue(), float period = 0.0f);

    static constexpr float nanValue() { return std::numeric_limits<float>::quiet_NaN(); }
};

}  // namespace engine
