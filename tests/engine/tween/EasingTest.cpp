/*
 * Checks the easing formulas and the keyed curve that can stand in for them. Easing::Evaluate is
 * sampled at the ends, at points with known values and across the whole range, so a wrong constant
 * shows up as a jump, a wrong midpoint or a lost symmetry. EaseCurve is tested on its own first
 * and then passed to Easing::Evaluate as the custom ease.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/tween/EaseCurve.h"
#include "engine/tween/Easing.h"

using engine::Ease;
using engine::Easing;

namespace {

// The list is kept by hand, so an ease added to the enum is not tested until it is added here.
// Ease::custom does not belong in it, since its curve need not start at 0 or end at 1.
const std::vector<Ease> allEases = {
    Ease::linear,     Ease::inSine,    Ease::outSine,    Ease::inOutSine,    Ease::inQuad,   Ease::outQuad,
    Ease::inOutQuad,  Ease::inCubic,   Ease::outCubic,   Ease::inOutCubic,   Ease::inQuart,  Ease::outQuart,
    Ease::inOutQuart, Ease::inQuint,   Ease::outQuint,   Ease::inOutQuint,   Ease::inExpo,   Ease::outExpo,
    Ease::inOutExpo,  Ease::inCirc,    Ease::outCirc,    Ease::inOutCirc,    Ease::inBack,   Ease::outBack,
    Ease::inOutBack,  Ease::inElastic, Ease::outElastic, Ease::inOutElastic, Ease::inBounce, Ease::outBounce,
    Ease::inOutBounce};

}  // namespace

TEST(Easing, EveryEaseStartsAtZeroEndsAtOneAndIsContinuousAtTheEnds) {
    for (Ease e : allEases) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_EQ(Easing::Evaluate(e, 0.0f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(e, 1.0f), 1.0f);
        // Times outside 0 to 1 are held at the nearer end, so a tween that oversteps does not run
        // past its target.
        EXPECT_EQ(Easing::Evaluate(e, -0.5f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(e, 1.5f), 1.0f);
        // No jump right next to the ends (a wrong formula often lands at 0 or 1 off by a constant).
        EXPECT_NEAR(Easing::Evaluate(e, 1e-4f), 0.0f, 0.02f);
        // The tolerance has to allow for the steep circular eases: inCirc at 0.9999 is 1 - sqrt(1
        // - 0.9999 * 0.9999), about 0.986, which is 0.014 away from 1.
        EXPECT_NEAR(Easing::Evaluate(e, 1.0f - 1e-4f), 1.0f, 0.02f);
    }
}

TEST(Easing, KnownMidpoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The values follow from the usual formulas: inExpo at 0.5 is 2 to the power -5 = 0.03125,
    // outSine at one third is sin(30 degrees) = 0.5, and outCirc at 0.5 is sqrt(1 - 0.25).
    const Case cases[] = {
        {Ease::linear, 0.3f, 0.3f},         {Ease::inQuad, 0.5f, 0.25f},
        {Ease::outQuad, 0.5f, 0.75f},       {Ease::inCubic, 0.5f, 0.125f},
        {Ease::outCubic, 0.5f, 0.875f},     {Ease::inQuart, 0.5f, 0.0625f},
        {Ease::inQuint, 0.5f, 0.03125f},    {Ease::outSine, 1.0f / 3.0f, 0.5f},
        {Ease::inExpo, 0.5f, 0.03125f},     {Ease::outCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::outBounce, 0.5f, 0.765625f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
    // In-out eases are symmetric about the middle.
    for (Ease e : {Ease::inOutSine, Ease::inOutQuad, Ease::inOutCubic, Ease::inOutQuart, Ease::inOutQuint,
                   Ease::inOutExpo, Ease::inOutCirc, Ease::inOutBack, Ease::inOutBounce}) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_NEAR(Easing::Evaluate(e, 0.5f), 0.5f, 1e-5f);
        // Symmetry about the middle means that f(t) + f(1 - t) = 1, so the two halves are checked
        // against each other without knowing either value.
        EXPECT_NEAR(Easing::Evaluate(e, 0.2f) + Easing::Evaluate(e, 0.8f), 1.0f, 1e-4f);
    }
    EXPECT_NEAR(Easing::Evaluate(Ease::inOutElastic, 0.5f), 0.5f, 1e-5f);
}

TEST(Easing, BackOvershootGrowsWithItsParameterAndBounceStaysInRange) {
    // Finds the highest value of outBack over 1001 evenly spaced samples, ends included, so the
    // result is at least 1.
    auto peak = [](float overshoot) {
        float best = 0.0f;
        for (int i = 0; i <= 1000; ++i)
            best = std::max(best, Easing::Evaluate(Ease::outBack, i / 1000.0f, overshoot));
        return best;
    };
    // NaN as the parameter stands for the default overshoot, which makes it different from 0, a
    // real setting that means none.
    EXPECT_GT(peak(Easing::nanValue()), 1.05f);
    EXPECT_GT(peak(5.0f), peak(Easing::nanValue()) + 0.2f);
    EXPECT_NEAR(peak(0.0f), 1.0f, 1e-4f);  // no overshoot: plain cubic out

    bool elasticOvershoots = false;
    for (int i = 0; i <= 1000; ++i) {
        const float t = i / 1000.0f;
        const float b = Easing::Evaluate(Ease::outBounce, t);
        EXPECT_GE(b, 0.0f);
        // The small margin allows for float rounding at the top of a bounce.
        EXPECT_LE(b, 1.0f + 1e-6f);
        // One sample above 1 is enough: elastic has to pass its target somewhere, while bounce
        // never may.
        elasticOvershoots |= Easing::Evaluate(Ease::outElastic, t) > 1.0f;
    }
    EXPECT_TRUE(elasticOvershoots);
}

TEST(EaseCurve, InterpolatesKeysAndHoldsOutside) {
    const engine::EaseCurve line = engine::EaseCurve::Linear();
    EXPECT_NEAR(line.Evaluate(0.25f), 0.25f, 1e-6f);
    const engine::EaseCurve smooth = engine::EaseCurve::EaseInOut();
    EXPECT_NEAR(smooth.Evaluate(0.5f), 0.5f, 1e-6f);
    EXPECT_LT(smooth.Evaluate(0.1f), 0.1f);  // flat start

    engine::EaseCurve steps({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
    EXPECT_EQ(steps.Evaluate(0.5f), 1.0f);
    // Outside its keys the curve holds the value of the nearest one, here 0 on both sides; it
    // neither extends the slope nor repeats.
    EXPECT_EQ(steps.Evaluate(-1.0f), 0.0f);
    EXPECT_EQ(steps.Evaluate(2.0f), 0.0f);
    steps.AddKey({0.5f, 2.0f});  // same time replaces
    // Still three keys: a second key at 0.5 would leave the value there ambiguous.
    EXPECT_EQ(steps.keys().size(), 3u);
    EXPECT_EQ(steps.Evaluate(0.5f), 2.0f);

    // A curve without keys evaluates to 0.
    EXPECT_EQ(engine::EaseCurve().Evaluate(0.3f), 0.0f);
    // Used as a custom ease, the curve is read as is.
    EXPECT_NEAR(Easing::Evaluate(Ease::custom, line, 0.75f), 0.75f, 1e-6f);
    // The result 2 shows that a custom curve is not cut to the range 0 to 1.
    EXPECT_EQ(Easing::Evaluate(Ease::custom, steps, 0.5f), 2.0f);
}
