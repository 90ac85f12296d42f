/*
 * Pins down BigNumber, a double with short display text such as "1.5K", a parser for that text and
 * its own rules for rounding, powers and comparison. Most tests are tables of input and expected
 * result, with the edge cases next to the plain ones: ties, signed zero, NaN, infinity and
 * overflow. Formatting and parsing share the units K to R, but the parser goes on to two-letter
 * names such as AA, where the formatter changes to exponent form. Expected values are exact
 * doubles, so a different order of operations can fail a test.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <unordered_map>

#include "game/Utility/BigNumber/BigNumber.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::nan("");

// Same double, NaN matching NaN and the sign of zero counting.
void ExpectSameDouble(double actual, double expected, const std::string& what) {
    // NaN is unequal even to itself, so EXPECT_EQ would fail on a correct result. Zero needs the
    // sign check below because 0.0 == -0.0 holds.
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(actual)) << what << " gave " << actual;
    } else {
        EXPECT_EQ(actual, expected) << what;
        EXPECT_EQ(std::signbit(actual), std::signbit(expected)) << what << " sign";
    }
}

TEST(BigNumberTest, DisplayText) {
    // From 1000 up a value is divided by its unit and shown with one decimal, whatever format is
    // given. The unit is chosen before rounding, so 999999 becomes 999.999 and then "1000.0K", not
    // "1.0M". Halves round away from zero: 1250 is 1.25 and shows as "1.3K". Past the last unit,
    // R, the exponent form starts at 1e21. Negative values are not given a unit.
    struct Case {
        double value;
        const char* format;
        std::string expected;
    } cases[] = {
        {0, "F0", "0"},
        {-0.0, "F0", "0"},
        {0, "F3", "0"},
        {0, "not a format", "0"},  // zero never reaches the formatter
        {999, "F0", "999"},
        {999.6, "F0", "1000"},
        {0.5, "F0", "1"},
        {0.25, "F1", "0.3"},
        {-5000, "F0", "-5000"},
        {-5e9, "F1", "-5000000000.0"},
        {1000, "F0", "1.0K"},
        {1250, "F0", "1.3K"},
        {1000, "F3", "1.0K"},  // the scaled value is always in one decimal
        {123456789, "F0", "123.5M"},
        {999999, "F0", "1000.0K"},
        {1e6, "F0", "1.0M"},
        {1e9, "F0", "1.0B"},
        {1e12, "F0", "1.0T"},
        {1e15, "F0", "1.0Q"},
        {1e18, "F0", "1.0R"},
        {1.5e18, "F0", "1.5R"},
        {9.99e20, "F0", "999.0R"},
        {1e21, "F0", "1.000000e+021"},
        {-1e21, "F0", "-1000000000000000000000"},
        {1.5e300, "F1", "1.500000e+300"},
        {kInf, "F0", "Infinity"},
        {-kInf, "F0", "-Infinity"},
        {kNaN, "F0", "NaN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BigNumber::FormatBigNumber(c.value, c.format), c.expected) << c.value << " " << c.format;

    EXPECT_EQ(BigNumber(1500).ToString(), "1.5K");
    // 2.25 is stored exactly, so this is a true tie and goes up to 2.3. Without a format the text
    // has no decimals, as with F0.
    EXPECT_EQ(BigNumber(2.25).ToString("F1"), "2.3");
    EXPECT_EQ(BigNumber(2.25).ToString(), "2");
}

// The int conversion cuts off the fraction, clamps to the int range and turns NaN into 0. A plain
// cast is undefined for those out-of-range values, so the clamp has to come first.
TEST(BigNumberTest, ConversionsToPlainNumbers) {
    struct IntCase {
        double value;
        int expected;
    } ints[] = {
        {2.9, 2},         {-2.9, -2},      {2147483647.9, INT_MAX}, {1e10, INT_MAX}, {-2147483648.9, INT_MIN},
        {-1e10, INT_MIN}, {kInf, INT_MAX}, {-kInf, INT_MIN},        {kNaN, 0},
    };
    for (const auto& c : ints) EXPECT_EQ(static_cast<int>(BigNumber(c.value)), c.expected) << c.value;

    EXPECT_EQ(static_cast<float>(BigNumber(0.1)), 0.1f);
    // This is the last double below the midpoint between FLT_MAX and the next power of two, so it
    // rounds down. The next line is the midpoint itself, and the tie goes to infinity.
    EXPECT_EQ(static_cast<float>(BigNumber(0x1.fffffefffffffp127)), FLT_MAX);  // rounds down
    EXPECT_EQ(static_cast<float>(BigNumber(0x1.ffffffp127)), std::numeric_limits<float>::infinity());
    EXPECT_EQ(static_cast<float>(BigNumber(-1e39)), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(static_cast<float>(BigNumber(kNaN))));
    EXPECT_EQ(static_cast<double>(BigNumber(0.1)), 0.1);
}

// Plain numbers must work on either side of an operator, as in 2 * n and 5 < n. Division by zero
// follows the rules of double: 6 / 0 is infinity and 0 / 0 is NaN, with no exception.
TEST(BigNumberTest, OperatorsMixWithPlainNumbers) {
    const BigNumber n = 6;
    EXPECT_EQ((n + BigNumber(2)).value, 8);
    EXPECT_EQ((n - 2).value, 4);
    EXPECT_EQ((n * n).value, 36);
    EXPECT_EQ((2 * n).value, 12);
    EXPECT_EQ((n * 0.5f).value, 3);
    EXPECT_EQ((n / 4).value, 1.5);
    EXPECT_EQ((-n).value, -6);
    EXPECT_EQ((+n).value, 6);
    EXPECT_EQ((n / 0.0).value, kInf);
    EXPECT_TRUE(std::isnan((BigNumber(0) / 0).value));
    EXPECT_TRUE(n > 5 && 5 < n && n >= 6 && n <= 6.0 && n == 6 && n != 7);

    BigNumber m = 10;
    m += 5;
    m -= BigNumber(1);
    m *= 3;
    m /= 2;
    // 10 + 5 = 15, less 1 is 14, times 3 is 42, halved is 21.
    EXPECT_EQ(m.value, 21);
    EXPECT_EQ((BigNumber(1e308) * 10).value, kInf);
}

// Covers NaN on the left, on the right and on both sides. Equals agrees with == here, so a NaN key
// could not be found again in a hash map.
TEST(BigNumberTest, NaNMakesEveryComparisonFalseButNotEqual) {
    const BigNumber nan = kNaN, one = 1;
    for (const auto& [a, b] : {std::pair{nan, one}, {one, nan}, {nan, nan}}) {
        EXPECT_FALSE(a < b || a > b || a <= b || a >= b || a == b);
        EXPECT_TRUE(a != b);
        EXPECT_FALSE(a.Equals(b));
    }
}

TEST(BigNumberTest, EqualsAndHash) {
    EXPECT_TRUE(BigNumber(3).Equals(BigNumber(3.0)));
    EXPECT_TRUE(BigNumber(0.0).Equals(BigNumber(-0.0)));
    EXPECT_FALSE(BigNumber(3).Equals(BigNumber(4)));
    // The operator accepts plain numbers, yet Equals tells the types apart, so 3.0 must not be
    // silently converted to a BigNumber on this call.
    EXPECT_FALSE(BigNumber(3).Equals(3.0));  // a plain double is no BigNumber
    EXPECT_FALSE(BigNumber(3).Equals(3));

    // Zero and minus zero compare equal, so they must hash alike or a map could miss one when
    // given the other.
    EXPECT_EQ(BigNumber(0.0).GetHashCode(), BigNumber(-0.0).GetHashCode());
    EXPECT_EQ(BigNumber(1e21).GetHashCode(), std::hash<BigNumber>{}(BigNumber(1e21)));
    EXPECT_NE(BigNumber(1).GetHashCode(), BigNumber(2).GetHashCode());
    std::unordered_map<BigNumber, int> map{{BigNumber(1.5), 1}};
    EXPECT_EQ(map.count(BigNumber(1.5)), 1u);
}

// A tie returns the first operand, which shows just in the sign of zero. If the comparison fails
// because of NaN, the second operand is returned: (1, NaN) gives NaN, but (NaN, 1) gives 1. The
// order of arguments therefore matters.
TEST(BigNumberTest, MinMaxTiesAndNaN) {
    struct Case {
        double a, b, min, max;
    } cases[] = {
        {1, 2, 1, 2},
        {2, 1, 1, 2},
        {0.0, -0.0, 0.0, 0.0},  // a tie returns the first operand
        {-0.0, 0.0, -0.0, -0.0},
        {1, kNaN, kNaN, kNaN},
        {kNaN, 1, 1, 1},
    };
    for (const auto& c : cases) {
        const std::string what = std::to_string(c.a) + ", " + std::to_string(c.b);
        ExpectSameDouble(BigNumber::Min(c.a, c.b).value, c.min, "Min " + what);
        ExpectSameDouble(BigNumber::Max(c.a, c.b).value, c.max, "Max " + what);
    }
}

TEST(BigNumberTest, PowRoundLerp) {
    // The base is multiplied once for each started unit of the exponent, so 2 to the power 2.1
    // takes three steps and gives 8. An exponent of zero, below zero or NaN takes no step and
    // gives 1, even for a NaN base.
    struct PowCase {
        double f, p, expected;
    } pows[] = {
        {5, 0, 1},   {5, -1, 1},  {kNaN, 0, 1},        {5, kNaN, 1}, {2, 3, 8},
        {2, 2.1, 8}, {2, 2.5, 8}, {1.1, 2, 1.1 * 1.1}, {-2, 3, -8},  {10, 400, kInf},
    };
    for (const auto& c : pows)
        ExpectSameDouble(BigNumber::Pow(c.f, c.p).value, c.expected,
                         "Pow " + std::to_string(c.f) + "^" + std::to_string(c.p));
    // Repeated multiplication, not a library power: the roundings must add up the same way.
    double expected = 1;
    for (int i = 0; i < 37; ++i) expected *= 1.15;
    EXPECT_EQ(BigNumber::Pow(1.15, 37).value, expected);

    // Halves go to the even neighbour: 2.5 to 2, 3.5 to 4. The last finite rows catch rounding by
    // adding 0.5 and cutting off: 0.49999999999999994 + 0.5 becomes 1.0, and the large odd whole
    // number would move to its even neighbour. -0.4 keeps its sign as minus zero.
    struct RoundCase {
        double value, expected;
    } rounds[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.5, -4},
        {2.4, 2},
        {2.6, 3},
        {0.5, 0},
        {-0.4, -0.0},
        {4503599627370497.0, 4503599627370497.0},
        {0.49999999999999994, 0},
        {kInf, kInf},
    };
    for (const auto& c : rounds)
        ExpectSameDouble(BigNumber::Round(c.value).value, c.expected, "Round " + std::to_string(c.value));
    EXPECT_TRUE(std::isnan(BigNumber::Round(kNaN).value));

    // The factor is not clamped to 0..1: 10 + 10 * 1.5 = 25 and 10 - 10 = 0.
    EXPECT_EQ(BigNumber::Lerp(10, 20, 1.5f).value, 25);
    EXPECT_EQ(BigNumber::Lerp(10, 20, -1.0f).value, 0);
    EXPECT_EQ(BigNumber::Lerp(0, 1, 0.1f).value, static_cast<double>(0.1f));  // t widened, not 0.1
}

// A text may hold several numbers with units, which are added: "2M300K" is 2000000 + 300000. A
// unit without a number counts once, so "K" is 1000, but a sign alone is 0. Each minus flips the
// sign, so "--5" is 5. Spaces and tabs are ignored and commas may group digits. AA follows R, so
// it stands for 1000 to the power 7, or 1e21.
TEST(BigNumberTest, ParsesDisplayText) {
    struct Case {
        std::string text;
        double expected;
    } cases[] = {
        {"", 0},
        {"   ", 0},
        {" 1 K ", 1000},
        {"+2K", 2000},
        {"-", 0},
        {"+", 0},
        {"1,000", 1000},
        {"1,000.5K", 1000500},
        {"AA", 1e21},
        {"AB", 1e24},
        {"1.5K", 1500},
        {"1.5k", 1500},
        {"2M300K", 2300000},
        {"K", 1000},
        {"-3B", -3e9},
        {"12", 12},
        {"0.5M", 500000},
        {".5K", 500},
        {"5.K", 5000},
        {"1\tK", 1000},
        {"--5", 5},
        {"+-5", -5},
        {"1R", 1e18},
        {"ZZZZZZZZZZZZ", kInf},
        {"1" + std::string(400, '0'), kInf},  // beyond the double range, as a double parse
        {"0." + std::string(400, '0') + "1", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BigNumber::FromString(c.text).value, c.expected) << '"' << c.text << '"';
}

TEST(BigNumberTest, RejectsBadText) {
    // An empty bad part means an unknown one-letter name; otherwise the number part named.
    struct Case {
        const char* text;
        const char* badPart;
    } cases[] = {
        {"5Z", ""},          {"1X", ""},  {"2Z3K", ""},  {"1é", ""},  // é is a letter too
        {"1.2.3K", "1.2.3"}, {".K", "."}, {",5K", ",5"}, {"1#K", "1#"},
        {"١٢K", "١٢"},  // other scripts' digits are no number
    };
    for (const auto& c : cases) {
        try {
            BigNumber::FromString(c.text);
            ADD_FAILURE() << "accepted \"" << c.text << '"';
        } catch (const BigNumberFormatError& e) {
            // Looking for the part with its quotes makes sure that exactly this piece is named,
            // for example "1.2.3" without the K behind it.
            const std::string message = e.what();
            if (*c.badPart == '\0')
                EXPECT_EQ(message, "Cannot Convert name to multiplier") << c.text;
            else
                EXPECT_NE(message.find('"' + std::string(c.badPart) + '"'), std::string::npos)
                    << c.text << ": " << message;
        }
    }
}

// These values survive because one decimal is enough for them: 2.5e6 becomes "2.5M" and returns
// unchanged. 1234 would become "1.2K" and return as 1200.
TEST(BigNumberTest, FormattedTextParsesBack) {
    for (double v : {0.0, 7.0, 999.0, 1500.0, 2.5e6, 3.2e9, 4.4e12, 5.5e15, 6.6e18, -42.0})
        EXPECT_EQ(BigNumber::FromString(BigNumber::FormatBigNumber(v, "F0")).value, v) << v;
}

// LargeMultiplierName counts like spreadsheet columns from A = 0, so Z is 25, AA 26 and AAA 702.
// NameToMultiplier has a fixed list for one letter, K = 1 to R = 6, and carries on with AA = 7. A
// name too long for an int gives INT_MAX.
TEST(BigNumberTest, MultiplierNames) {
    struct NameCase {
        int multiplier;
        const char* name;
    } names[] = {{-1, ""},   {-100, ""}, {0, "A"},    {25, "Z"},
                 {26, "AA"}, {27, "AB"}, {701, "ZZ"}, {702, "AAA"}};
    for (const auto& c : names)
        EXPECT_EQ(BigNumber::LargeMultiplierName(c.multiplier), c.name) << c.multiplier;

    struct MultiplierCase {
        const char* name;
        int expected;
    } multipliers[] = {
        {"", 0},  {"K", 1},  {"M", 2},  {"B", 3},   {"T", 4},   {"Q", 5},
        {"R", 6}, {"AA", 7}, {"AB", 8}, {"AZ", 32}, {"BA", 33}, {"ZZZZZZZZZZZZZZZZZZZZ", INT_MAX},
    };
    for (const auto& c : multipliers) EXPECT_EQ(BigNumber::NameToMultiplier(c.name), c.expected) << c.name;
    // One-letter names outside the fixed list are refused, and so is lower case, although
    // FromString accepts "1.5k".
    for (const char* name : {"A", "Z", "k", "é"})
        EXPECT_THROW(BigNumber::NameToMultiplier(name), BigNumberFormatError) << name;

    // Two-letter and longer names follow the same enumeration as LargeMultiplierName.
    for (int m = 26; m < 20000; ++m)
        ASSERT_EQ(BigNumber::NameToMultiplier(BigNumber::LargeMultiplierName(m)), m - 19) << m;
}

// Both searches return a byte offset, or the length of the text when nothing is found, as in "1.5"
// with letter 3. The euro sign takes three bytes, so in "€x5" the letter is at 3 and the digit at
// 4.
TEST(BigNumberTest, FirstLetterAndDigitCountUtf8Bytes) {
    struct Case {
        const char* text;
        std::size_t letter, digit;
    } cases[] = {
        {"", 0, 0},
        {"12K", 2, 0},
        {"K12", 0, 1},
        {"1.5", 3, 0},
        {"-+.", 3, 3},
        {"12é", 2, 0},
        {"€x5", 3, 4},  // the euro sign is neither
        {"Ж٣", 0, 2},   // Cyrillic letter, Arabic-Indic digit
        {"٣Ж", 2, 0},
        {"\xff"
         "A",
         1, 2},        // a stray byte is skipped one byte at a time
        {"²x", 2, 3},  // superscript two is a number but no decimal digit
    };
    // The digit search accepts decimal digits of other scripts, although FromString refuses them
    // as part of a number.
    for (const auto& c : cases) {
        EXPECT_EQ(BigNumber::FirstLetter(c.text), c.letter) << c.text;
        EXPECT_EQ(BigNumber::FirstDigit(c.text), c.digit) << c.text;
    }
}

}  // namespace
