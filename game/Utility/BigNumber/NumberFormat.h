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

// Values that surely read alike in one fixed format, for texts redrawn every frame: a caller
// formats again only when the value leaves the range.
struct FixedTextRange {
    double low = 1, high = 0;  // empty
    bool Holds(double value) const { return low <= value && value <= high; }
};

// The positive values whose "F<decimals>" text is that of `value`, found without formatting:
// the digits past the last shown one stay on the same side of the half, at least a hundredth of
// the last shown digit away from it and from the next digit. Empty (format again) for zero,
// negative values, NaN, more than 3 decimals or values beyond 10^11 shown units.
FixedTextRange SameFixedText(double value, int decimals);
