/*
 * Pins down the texts a number formatter gives for fixed ("F") and exponential ("e") formats.
 * Tables of values and expected texts cover the rounding, the sign and the carries. For zero to
 * three decimals a second calculation, done on digit strings, is compared with the formatter over
 * some thousands of generated values. The decimal separator is a setting shared by all the tests,
 * so the fixture puts it back after each one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iomanip>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "game/Utility/BigNumber/NumberFormat.h"

namespace {

struct FormatCase {
    double value;
    const char* format;
    std::string expected;
};

class NumberFormatTest : public ::testing::Test {
protected:
    // Runs after a failed test as well, so a changed separator cannot spoil the expected texts of
    // the tests that follow.
    void TearDown() override { NumberFormat::SetDecimalSeparator("."); }
};

TEST_F(NumberFormatTest, FixedRoundsFifteenDigitsThenHalvesAwayFromZero) {
    // Rounding happens twice: to 15 significant digits, then to the decimals shown.
    // 0.049999999999999996 first becomes 0.0500000000000000 and then 0.1, though a single rounding
    // would give 0.0. For 12345678901234567 the first step leaves 123456789012346, and zeros fill
    // the two places after it.
    const FormatCase cases[] = {
        {1.005, "F2", "1.01"},  // binary value is below the half, the 15-digit value is not
        {0.049999999999999996, "F1", "0.1"},
        {0.5, "F0", "1"},
        {1.5, "F0", "2"},
        {2.5, "F0", "3"},
        {-2.5, "F0", "-3"},
        {1.25, "F1", "1.3"},
        {0.25, "F1", "0.3"},
        {1.24999, "F1", "1.2"},
        {9.96, "F1", "10.0"},
        {999.95, "F1", "1000.0"},
        {0.0049, "F2", "0.00"},
        {0.005, "F2", "0.01"},
        {0.0005, "F2", "0.00"},
        {123.456, "F0", "123"},
        {12345678901234567.0, "F0", "12345678901234600"},
        {0.1, "F20", "0.10000000000000000000"},
        {3, "F", "3.00"},
        {7, "f1", "7.0"},
        {5e-324, "F3", "0.000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.value << " " << c.format;
}

TEST_F(NumberFormatTest, MinusSignOnlyWhenShownDigitsAreNotZero) {
    // The sign depends on the digits left after rounding: at F2, -0.004 shows only zeros and loses
    // it, while -0.005 becomes -0.01 and keeps it.
    const FormatCase cases[] = {
        {-0.4, "F0", "0"},
        {-0.0, "F2", "0.00"},
        {-0.004, "F2", "0.00"},
        {-0.005, "F2", "-0.01"},
        {-5000, "F0", "-5000"},
        {-0.0, "e", "0.000000e+000"},
        {-1234567.5, "e", "-1.234568e+006"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.value << " " << c.format;
}

// A value exactly halfway between two 15-digit decimals goes away from zero, as on the platform;
// a value just off the half goes to the nearer one.
TEST_F(NumberFormatTest, FifteenDigitTiesGoAwayFromZero) {
    // 6668449391070805 has 16 digits: the first 15 are 666844939107080 and the next is a 5, so
    // they go up to 666844939107081 and a zero fills the last place.
    const FormatCase cases[] = {
        {-6668449391070805.0, "F0", "-6668449391070810"},
        {6668449391070805.0, "F0", "6668449391070810"},
        {6668449391070815.0, "F0", "6668449391070820"},  // the even digit would already go up
        {6668449391070806.0, "F0", "6668449391070810"},
        {6668449391070804.0, "F0", "6668449391070800"},
        {100000000000000.5, "F1", "100000000000001.0"},
        {-100000000000000.5, "F1", "-100000000000001.0"},
        {100000000000000.5, "F0", "100000000000001"},
        {999999999999999.5, "F0", "1000000000000000"},  // the carry adds a digit
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.value << " " << c.format;
}

TEST_F(NumberFormatTest, FixedKeepsOnlyFifteenSignificantDigitsOfLargeValues) {
    // The double nearest to 1e300 is not exactly that power of ten. Its other digits lie beyond
    // the 15th, so they must show as zeros.
    EXPECT_EQ(FormatNumber(1e300, "F0"), "1" + std::string(300, '0'));
    EXPECT_EQ(FormatNumber(1e300, "F1"), "1" + std::string(300, '0') + ".0");
}

TEST_F(NumberFormatTest, Exponential) {
    // The number after the letter sets the decimals, six without one, and the letter keeps its
    // case. The exponent has a sign and at least three digits. The 15-digit step applies here too:
    // with e20 the digits after 1.23456789012346 are zeros.
    const FormatCase cases[] = {
        {1e21, "e", "1.000000e+021"},
        {1.5e-5, "e", "1.500000e-005"},
        {0, "e", "0.000000e+000"},
        {999999.95, "e", "1.000000e+006"},  // carry into the exponent
        {1e308, "E2", "1.00E+308"},
        {5e-324, "e", "4.940656e-324"},
        {123, "e0", "1e+002"},
        {1.0000005, "e", "1.000001e+000"},
        {1.23456789012345678, "e20", "1.23456789012346000000e+000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.value << " " << c.format;
}

// "F<n>" worked out from the double's exact decimal expansion, by digit strings: 15
// significant digits with halves away from zero, then n decimals the same way.
std::string FixedFromExactDigits(double value, int decimals) {
    // No double needs more than 767 significant digits, so 767 decimals after the first digit give
    // the exact value. With the point and the exponent that is at most 774 characters, which fit
    // in the buffer.
    char exact[800];
    const auto [end, ec] =
        std::to_chars(exact, exact + sizeof exact, std::fabs(value), std::chars_format::scientific, 767);
    EXPECT_EQ(ec, std::errc{});
    const char* e = std::find<const char*>(exact, end, 'e');
    // exact[1] is the decimal point, so the digits are the first character and everything from the
    // third up to the 'e'.
    std::string digits = std::string(1, exact[0]) + std::string(static_cast<const char*>(exact + 2), e);
    int exponent = std::stoi(std::string(e + 1, static_cast<const char*>(end)));
    std::string kept = digits.substr(0, 15);
    // Adds one to a string of digits: "199" becomes "200" and gives true. With nines only, "999"
    // becomes "000" and gives false, and the caller must put the 1 in front.
    auto roundUp = [](std::string& number) {
        for (auto it = number.rbegin(); it != number.rend(); ++it) {
            if (*it != '9') return ++*it, true;
            *it = '0';
        }
        return false;
    };
    // The 16th digit alone decides, since a half goes up as well. After a full carry the last zero
    // is dropped to stay at 15 digits, and the exponent grows to make up for it.
    if (digits[15] >= '5' && !roundUp(kept)) kept = "1" + kept.substr(0, 14), ++exponent;
    // kept * 10^shift is the value times 10^decimals.
    const int shift = exponent - 14 + decimals;
    std::string scaled;
    if (shift >= 0) {
        scaled = kept + std::string(shift, '0');
    } else {
        // keep is how many of the 15 digits are still shown. For 1.005 with two decimals the shift
        // is 0 - 14 + 2 = -12 and keep is 3: "100" remains, the next digit is 5, and "101" becomes
        // 1.01.
        const int keep = 15 + shift;
        // With keep at 0 the first digit is already the dropped one, so 0.005 at two decimals goes
        // up to 0.01. Below 0 the value is less than a tenth of the last place and cannot round
        // up.
        const char first = keep >= 0 ? kept[keep] : '0';
        scaled = keep > 0 ? kept.substr(0, keep) : "0";
        if (first >= '5' && !roundUp(scaled)) scaled = "1" + scaled;
    }
    // Strips leading zeros but leaves one digit. For zeros only the search gives npos, and min
    // then picks size - 1.
    scaled.erase(0, std::min(scaled.find_first_not_of('0'), scaled.size() - 1));
    // Makes sure a digit stands before the point: "1" with two decimals becomes "001", which is
    // split into 0.01.
    if (scaled.size() < static_cast<std::size_t>(decimals) + 1)
        scaled.insert(0, decimals + 1 - scaled.size(), '0');
    std::string text = value < 0 && scaled.find_first_not_of('0') != std::string::npos ? "-" : "";
    text += scaled.substr(0, scaled.size() - decimals);
    if (decimals > 0) text += "." + scaled.substr(scaled.size() - decimals);
    return text;
}

// The HUD's numbers: values near the halves of the shown digits, ties of the 15th digit, long
// and short shortest texts, both signs, zero, the carries (9.95, 999.95) and 1e15.
TEST_F(NumberFormatTest, FixedTextsAgreeWithTheExactExpansion) {
    std::vector<double> values = {0.0,
                                  -0.0,
                                  0.5,
                                  9.95,
                                  99.95,
                                  999.95,
                                  0.05,
                                  0.15,
                                  2.675,
                                  1.45,
                                  1e15,
                                  1e15 + 0.5,
                                  999999999999999.4,
                                  123456789012345.6,
                                  0.1 + 0.2,
                                  1e-5,
                                  7e-300,
                                  2.2250738585072014e-308,
                                  6668449391070805.0,
                                  1e17,
                                  4.35,
                                  1234.5};
    // The fixed seed gives the same values in each run with the same library, so a failure can be
    // repeated.
    std::mt19937_64 rng(18);
    std::uniform_real_distribution<double> mantissa(1, 10);
    std::uniform_int_distribution<int> exponent(-4, 16);
    for (int i = 0; i < 400; ++i) values.push_back(mantissa(rng) * std::pow(10.0, exponent(rng)));
    // With i % 4 at 2, a draw of 1234 gives 1234.5 / 100 = 12.345, a half of the last digit that
    // F2 shows.
    for (int i = 0; i < 400; ++i) {
        // Just beside a half of the last shown digit, and a half itself.
        const double half = (std::floor(mantissa(rng) * 1000) + 0.5) / std::pow(10.0, i % 4);
        values.insert(values.end(), {half, std::nextafter(half, 0.0), std::nextafter(half, 1e300)});
    }
    // Digits past the 15th all around a half of it (…4999, …5, …38, …62 and the like), read
    // from 17-digit texts, and the doubles on either side.
    std::uniform_int_distribution<int> digit(0, 9);
    for (int i = 0; i < 600; ++i) {
        // The first digit is 1 to 9, never 0, so the text really has 15 significant digits before
        // the two that follow.
        std::string text = std::to_string(1 + digit(rng) % 9) + ".";
        for (int k = 1; k < 15; ++k) text += std::to_string(digit(rng));
        text +=
            std::to_string(i % 100 / 10) + std::to_string(i % 10) + "e" + std::to_string(exponent(rng) - 2);
        const double near = std::stod(text);
        values.insert(values.end(), {near, std::nextafter(near, 0.0), std::nextafter(near, 1e300)});
    }
    // Loops over a copy, because push_back may move the vector's storage and leave the loop's
    // iterators invalid.
    for (double v : std::vector<double>(values)) values.push_back(-v);
    for (double v : values)
        for (int decimals = 0; decimals <= 3; ++decimals)
            ASSERT_EQ(FormatNumber(v, "F" + std::to_string(decimals)), FixedFromExactDigits(v, decimals))
                << std::setprecision(17) << v << " F" << decimals;
}

TEST_F(NumberFormatTest, NonFiniteValuesHaveFixedTexts) {
    const double inf = std::numeric_limits<double>::infinity();
    for (const char* format : {"F0", "F2", "e"}) {
        EXPECT_EQ(FormatNumber(inf, format), "Infinity");
        EXPECT_EQ(FormatNumber(-inf, format), "-Infinity");
        EXPECT_EQ(FormatNumber(std::nan(""), format), "NaN");
    }
}

TEST_F(NumberFormatTest, UnknownFormatsAreRejectedByName) {
    // A format must match as a whole: a sign, a trailing space or a wrong letter is enough to
    // refuse it. F20 is accepted in an earlier table, so the number of decimals has a limit
    // somewhere below 100.
    for (const char* format : {"", "G", "N2", "F100", "Fx", "F-1", "F+1", "e1000", "F1 "}) {
        try {
            FormatNumber(1.0, format);
            ADD_FAILURE() << "accepted \"" << format << "\"";
        } catch (const std::invalid_argument& e) {
            // The message has to repeat the format in quotes, so that the faulty text can be found
            // from the error alone.
            EXPECT_NE(std::string(e.what()).find('"' + std::string(format) + '"'), std::string::npos)
                << e.what();
        }
    }
}

TEST_F(NumberFormatTest, DecimalSeparatorSetting) {
    // Holds in any test order because the fixture restores the point after each test.
    EXPECT_EQ(NumberFormat::DecimalSeparator(), ".");
    NumberFormat::SetDecimalSeparator(",");
    EXPECT_EQ(FormatNumber(1.25, "F1"), "1,3");
    EXPECT_EQ(FormatNumber(1e21, "e"), "1,000000e+021");
    EXPECT_EQ(FormatNumber(12, "F0"), "12");
}

}  // namespace
