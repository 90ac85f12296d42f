#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "game/Utility/BigNumber/NumberFormat.h"

namespace {

struct FormatCase {
    double value;
    const char* format;
    std::string expected;
};

class NumberFormatTest : public ::testing::Test {
protected:
    void TearDown() override { NumberFormat::SetDecimalSeparator("."); }
};

TEST_F(NumberFormatTest, FixedRoundsFifteenDigitsThenHalvesAwayFromZero) {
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
    EXPECT_EQ(FormatNumber(1e300, "F0"), "1" + std::string(300, '0'));
    EXPECT_EQ(FormatNumber(1e300, "F1"), "1" + std::string(300, '0') + ".0");
}

TEST_F(NumberFormatTest, Exponential) {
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

TEST_F(NumberFormatTest, NonFiniteValuesHaveFixedTexts) {
    const double inf = std::numeric_limits<double>::infinity();
    for (const char* format : {"F0", "F2", "e"}) {
        EXPECT_EQ(FormatNumber(inf, format), "Infinity");
        EXPECT_EQ(FormatNumber(-inf, format), "-Infinity");
        EXPECT_EQ(FormatNumber(std::nan(""), format), "NaN");
    }
}

TEST_F(NumberFormatTest, UnknownFormatsAreRejectedByName) {
    for (const char* format : {"", "G", "N2", "F100", "Fx", "F-1", "F+1", "e1000", "F1 "}) {
        try {
            FormatNumber(1.0, format);
            ADD_FAILURE() << "accepted \"" << format << "\"";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find('"' + std::string(format) + '"'), std::string::npos)
                << e.what();
        }
    }
}

TEST_F(NumberFormatTest, DecimalSeparatorSetting) {
    EXPECT_EQ(NumberFormat::DecimalSeparator(), ".");
    NumberFormat::SetDecimalSeparator(",");
    EXPECT_EQ(FormatNumber(1.25, "F1"), "1,3");
    EXPECT_EQ(FormatNumber(1e21, "e"), "1,000000e+021");
    EXPECT_EQ(FormatNumber(12, "F0"), "12");
}

}  // namespace
