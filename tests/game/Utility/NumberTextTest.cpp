#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "game/Utility/BigNumber/BigNumber.h"
#include "game/Utility/BigNumber/NumberFormat.h"
#include "game/Utility/BigNumber/NumberText.h"

namespace {

class NumberTextTest : public ::testing::Test {
protected:
    void TearDown() override { NumberFormat::SetDecimalSeparator("."); }

    // Values of every magnitude the texts meet, beside the rounding edges of each format.
    static std::vector<double> Samples() {
        std::vector<double> values = {1e-4,   0.004, 0.0049, 0.0051, 0.4999, 0.5,       0.5001, 0.51, 1,
                                      2.675,  9.95,  99.5,   999.49, 999.5,  999.94,    999.95, 1000, 1000.1,
                                      1049.9, 1050,  999949, 999950, 1e6,    12345.678, 1e9,    1e15, 3e30};
        std::mt19937_64 random(7);
        std::uniform_real_distribution<double> exponent(-4, 33);
        for (int i = 0; i < 4000; ++i) values.push_back(std::pow(10.0, exponent(random)));
        for (double step : {0.5, 0.05, 0.005, 0.0005})
            for (int k = 1; k < 200; ++k) {
                values.push_back(k * step);
                values.push_back(std::nextafter(k * step, 0.0));
                values.push_back(std::nextafter(k * step, 1e9));
            }
        return values;
    }
    // Points spread over the range, its ends included.
    static std::vector<double> Inside(const FixedTextRange& range) {
        std::vector<double> points = {range.low, range.high};
        for (int i = 1; i < 8; ++i) points.push_back(range.low + (range.high - range.low) * i / 8);
        return points;
    }
};

// A range is a promise that the text needs no formatting: every value in it reads as the one it
// was made from, in each format, for plain texts and for the suffixed ones.
TEST_F(NumberTextTest, EveryValueOfASameTextRangeReadsAlike) {
    for (double value : Samples()) {
        for (int decimals = 0; decimals <= 3; ++decimals) {
            const std::string format = "F" + std::to_string(decimals);
            const FixedTextRange range = SameFixedText(value, decimals);
            if (range.high < range.low) continue;
            const std::string text = FormatNumber(value, format);
            for (double v : Inside(range))
                ASSERT_EQ(FormatNumber(v, format), text) << value << " " << v << " " << format;

            const FixedTextRange big = BigNumber::SameText(value, format);
            if (big.high < big.low) continue;
            const std::string bigText = BigNumber(value).ToString(format);
            for (double v : Inside(big))
                ASSERT_EQ(BigNumber(v).ToString(format), bigText) << value << " " << v << " " << format;
        }
    }
    // Most values of the sizes shown are far from an edge: the range spares most formatting.
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> exponent(-2, 7);
    int kept = 0;
    const int tries = 1000;
    for (int i = 0; i < tries; ++i) {
        const FixedTextRange range = SameFixedText(std::pow(10.0, exponent(random)), i % 4);
        kept += range.low <= range.high;
    }
    EXPECT_GT(kept, tries * 9 / 10);
}

TEST_F(NumberTextTest, NoRangeWhereTheTextMayDiffer) {
    const struct {
        double value;
        int decimals;
    } cases[] = {
        {0.0, 0}, {-0.0, 1}, {-3.2, 0},  {std::nan(""), 0}, {INFINITY, 0},
        {2.5, 0}, {0.25, 1}, {0.125, 2}, {7.0005, 3},  // halves of the last shown digit
        {3.0, 0}, {0.1, 1},  {1e12, 0},  {1e9, 2},     // on a digit, and past the promise
    };
    for (const auto& c : cases) {
        const FixedTextRange range = SameFixedText(c.value, c.decimals);
        EXPECT_LT(range.high, range.low) << c.value << " F" << c.decimals;
    }
    for (const char* format : {"e", "E3", "F", "F4", "F12"}) {
        const FixedTextRange range = BigNumber::SameText(12.34, format);
        EXPECT_LT(range.high, range.low) << format;
    }
}

// A number redrawn every frame as it climbs or counts down: the text is always the one the
// formatter gives, and the change flag is up exactly when the text moved.
TEST_F(NumberTextTest, AMovingNumberAlwaysShowsItsOwnText) {
    const struct {
        const char* format;
        double from, step;
        int steps;
        bool big;
    } runs[] = {
        {"F0", 0, 0.37, 6000, true},         // stamina refilling past 1000 into the suffixed texts
        {"F0", 60, -1.0 / 60, 3700, false},  // a cooldown in seconds, past zero
        {"F1", 30.9, -1.0 / 60, 1900, false}, {"F1", 0, 0.0731, 1400, false},  // a progress bar in percent
        {"F0", 999.0, 0.01, 300, true},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.format);
        NumberText shown;
        std::string last;
        for (int i = 0; i <= run.steps; ++i) {
            if (i == run.steps / 2) NumberFormat::SetDecimalSeparator(",");
            const double v = run.from + run.step * i;
            const bool changed =
                run.big ? shown.Show(BigNumber(v), run.format) : shown.ShowFixed(v, run.format);
            const std::string expected =
                run.big ? BigNumber(v).ToString(run.format) : FormatNumber(v, run.format);
            ASSERT_EQ(shown.text(), expected) << v;
            EXPECT_EQ(changed, expected != last) << v;
            last = expected;
        }
        NumberFormat::SetDecimalSeparator(".");
    }
}

}  // namespace
