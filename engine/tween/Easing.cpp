/*
 * Turns normalized time into eased progress with closed formulas, one per enumerator. The main
 * Evaluate settles both ends first, then switches on the ease; bounce and elastic cases share the
 * two helpers below. The overload taking a curve calls it for Ease::custom and hands everything
 * else to the main one. Nothing is stored between calls, so the same arguments give the same
 * result.
 */
#include "engine/tween/Easing.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float pi = std::numbers::pi_v<float>;

// Four parabolas of equal steepness, each shifted to its own low point. The offsets make
// neighbours meet at 1: at t = 2/2.75 the second piece gives 7.5625 * (0.5/2.75)^2 + 0.75 = 0.25 +
// 0.75. The last piece also ends at 1, as 0.015625 + 0.984375.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Amplitude a, period p and phase shift s of the sine. The shift makes a * Wave(0) equal -1 for
// any accepted amplitude, which is what lets the elastic cases meet 0, 1 or the midpoint exactly.
// asin needs 1/a to be at most 1, so smaller or NaN amplitudes become 1, where s is a quarter
// period.
struct Elastic {
    float a;
    float p;
    float s;
    Elastic(float amplitude, float period, float defaultPeriod) {
        p = period > 0.0f ? period : defaultPeriod;
        if (std::isnan(amplitude) || amplitude < 1.0f) {
            a = 1.0f;
            s = p / 4.0f;
        } else {
            a = amplitude;
            s = p / (2.0f * pi) * std::asin(1.0f / a);
        }
    }
    float Wave(float u) const { return std::sin((u - s) * (2.0f * pi) / p); }
};

}  // namespace

float Easing::Evaluate(Ease ease, float t, float overshoot, float period) {
    // The ends are returned directly because some formulas miss them: inExpo at 0 would give
    // 2^-10, about 0.001. The limits also keep the square roots of the circ eases from going
    // negative.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    // Only the back eases use this value; the elastic ones read the raw overshoot, where NaN means
    // amplitude 1.
    const float back = std::isnan(overshoot) ? defaultOvershoot : overshoot;
    switch (ease) {
        case Ease::linear:
            return t;
        case Ease::inSine:
            return 1.0f - std::cos(t * pi / 2.0f);
        case Ease::outSine:
            return std::sin(t * pi / 2.0f);
        case Ease::inOutSine:
            return -(std::cos(pi * t) - 1.0f) / 2.0f;
        case Ease::inQuad:
            return t * t;
        case Ease::outQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::inOutQuad:
            return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
        case Ease::inCubic:
            return t * t * t;
        case Ease::outCubic:
            return 1.0f - std::pow(1.0f - t, 3.0f);
        case Ease::inOutCubic:
            // The second half mirrors the first: t = 0.25 gives 0.0625 and t = 0.75 gives 0.9375.
            return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
        case Ease::inQuart:
            return t * t * t * t;
        case Ease::outQuart:
            return 1.0f - std::pow(1.0f - t, 4.0f);
        case Ease::inOutQuart:
            return t < 0.5f ? 8.0f * std::pow(t, 4.0f) : 1.0f - std::pow(-2.0f * t + 2.0f, 4.0f) / 2.0f;
        case Ease::inQuint:
            return std::pow(t, 5.0f);
        case Ease::outQuint:
            return 1.0f - std::pow(1.0f - t, 5.0f);
        case Ease::inOutQuint:
            return t < 0.5f ? 16.0f * std::pow(t, 5.0f) : 1.0f - std::pow(-2.0f * t + 2.0f, 5.0f) / 2.0f;
        case Ease::inExpo:
            return std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::outExpo:
            return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::inOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                            : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
        case Ease::inCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::outCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::inOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                            : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) / 2.0f;
        case Ease::inBack:
            return t * t * ((back + 1.0f) * t - back);
        case Ease::outBack: {
            const float u = t - 1.0f;
            return 1.0f + u * u * ((back + 1.0f) * u + back);
        }
        case Ease::inOutBack: {
            // Each half covers only half the range, which would also halve the overshoot. Raising
            // the default to about 2.595 keeps the dip near 0.1, as deep as that of inBack.
            const float s = back * 1.525f;
            return t < 0.5f
                       ? (std::pow(2.0f * t, 2.0f) * ((s + 1.0f) * 2.0f * t - s)) / 2.0f
                       : (std::pow(2.0f * t - 2.0f, 2.0f) * ((s + 1.0f) * (t * 2.0f - 2.0f) + s) + 2.0f) /
                             2.0f;
        }
        case Ease::inElastic: {
            const Elastic e(overshoot, period, 0.3f);
            const float u = t - 1.0f;
            return -(e.a * std::pow(2.0f, 10.0f * u) * e.Wave(u));
        }
        case Ease::outElastic: {
            const Elastic e(overshoot, period, 0.3f);
            return e.a * std::pow(2.0f, -10.0f * t) * e.Wave(t) + 1.0f;
        }
        case Ease::inOutElastic: {
            const Elastic e(overshoot, period, 0.45f);
            // u runs from -1 to 1, and both branches tend to 0.5 at u = 0, so the halves join
            // without a step.
            const float u = t * 2.0f - 1.0f;
            if (u < 0.0f) return -0.5f * e.a * std::pow(2.0f, 10.0f * u) * e.Wave(u);
            return 0.5f * e.a * std::pow(2.0f, -10.0f * u) * e.Wave(u) + 1.0f;
        }
        case Ease::inBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::outBounce:
            return OutBounce(t);
        case Ease::inOutBounce:
            // At t = 0.25 this reads OutBounce(0.5) = 0.765625 and returns about 0.117.
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                            : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
        case Ease::custom:
            return t;  // no curve given
    }
    return t;
}

float Easing::Evaluate(Ease ease, const std::function<float(float)>& curve, float t, float overshoot,
                       float period) {
    // An empty curve falls through to the other overload, which treats custom as linear.
    if (ease == Ease::custom && curve) {
        // A custom curve may overshoot or not end at 1 on purpose; it is read as is.
        return curve(t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t));
    }
    return Evaluate(ease, t, overshoot, period);
}

}  // namespace engine
