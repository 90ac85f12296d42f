#pragma once
// Fixed-point ("F<n>") and exponential ("e", "E", "e<n>") number text. The value is first
// taken to 15 significant decimal digits, then rounded to the format's digits with halves
// going away from zero, so 1.005 in "F2" is "1.01". No digit grouping; a minus sign only
// when the shown digits are not all zero. Infinities and NaN are written "Infinity",
// "-Infinity" and "NaN" whatever the format.
#include <string>
#include <string_view>

class NumberFormat {
public:
    // The decimal separator of the device's number locale; "." until set.
    static void SetDecimalSeparator(std::string separator);
    static const std::string& DecimalSeparator();
};

// Throws std::invalid_argument for a format other than F/f or E/e with 0..99 digits.
std::string FormatNumber(double value, std::string_view format);
