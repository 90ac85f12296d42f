#include "game/Utility/BigNumber/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/Compat.h"

namespace {

constexpr int kSignificantDigits = 15;
constexpr int kMaxFormatDigits = 99;

std::string& Separator() {
    static std::string separator = ".";
    return separator;
}

// Adds one to the last digit of a decimal digit string; returns false if a carry ran off the
// front (the string is then all zeros and needs a leading 1).
bool Increment(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return true;
        }
        *it = '0';
    }
    return false;
}

// |value| to 15 significant digits, correctly rounded: value = d0.d1...d14 * 10^exponent.
struct Decimal15 {
    char digits[kSignificantDigits];
    int exponent;
};

// The first 15 digits (zeros past the text's own) and the exponent of a scientific text,
// shaped d[.ddd...]e[+-]xx.
Decimal15 Leading15(const char* text, const char* end) {
    Decimal15 d{};
    std::fill(std::begin(d.digits), std::end(d.digits), '0');
    const char* exp = std::find(text, end, 'e');
    d.digits[0] = text[0];
    for (int i = 1; i < kSignificantDigits && text + i + 1 < exp; ++i) d.digits[i] = text[i + 1];
    int e = 0;
    if (exp + 1 < end) std::from_chars(exp + 2, end, e);
    d.exponent = exp + 1 < end && exp[1] == '-' ? -e : e;
    return d;
}

// The digits of a scientific text shaped as above.
int DigitCount(const char* text, const char* end) {
    const auto before = std::find(text, end, 'e') - text;
    return static_cast<int>(before > 1 ? before - 1 : before);
}

// Whether the digits after the 15th of a double's exact expansion are a 5 and zeros only. The
// expansion ends within 767 significant digits, so that many decide it.
bool ExactTieAfter15(double magnitude) {
    static constexpr int kExactDigits = 767;
    char exact[kExactDigits + 16];
    auto [end, ec] =
        engine::ToChars(exact, exact + sizeof exact, magnitude, std::chars_format::scientific, kExactDigits);
    if (ec != std::errc{} || exact[kSignificantDigits + 1] != '5') return false;
    for (const char* p = exact + kSignificantDigits + 2; p < end && *p != 'e'; ++p)
        if (*p != '0') return false;
    return true;
}

Decimal15 ToDecimal15(double value) {
    const double magnitude = std::fabs(value);
    // A normal double carries more than 15.9 digits: it lies within 0.12 of a unit of its 15th
    // significant digit from its shortest text. So a shortest text of at most 15 digits is
    // already its 15-digit rounding, and a longer one rounds the way the double does unless
    // its digits past the 15th come near a half. Those, the edges of a decade (where the unit
    // changes) and subnormals take the exact way below.
    if (magnitude == 0.0 || std::isnormal(magnitude)) {
        char text[32];
        auto [end, ec] = engine::ToShortestScientific(text, text + sizeof text, magnitude);
        if (ec == std::errc{}) {
            const int count = DigitCount(text, end);
            Decimal15 d = Leading15(text, end);
            if (count <= kSignificantDigits) return d;
            int past = 0, unit = 1;
            for (int i = kSignificantDigits; i < count; ++i) {
                past = past * 10 + (text[i + 1] - '0');
                unit *= 10;
            }
            const std::string_view digits(d.digits, kSignificantDigits);
            const bool decadeEdge = digits == "100000000000000" || digits == "999999999999999";
            if (!decadeEdge && past * 100 <= unit * 38) return d;
            if (!decadeEdge && past * 100 >= unit * 62) {
                std::string up(digits);
                Increment(up);  // never carries out: the digits are not all nines
                std::copy(up.begin(), up.end(), d.digits);
                return d;
            }
        }
    }
    // The conversion breaks exact ties toward the even digit; the platform's text goes away from
    // zero, so -6668449391070805 reads -6668449391070810 there, and so here.
    char probe[40];
    auto probed = engine::ToChars(probe, probe + sizeof probe, magnitude, std::chars_format::scientific,
                                  kSignificantDigits + 1);
    if (probed.ec == std::errc{} && probe[kSignificantDigits + 1] == '5' &&
        probe[kSignificantDigits + 2] == '0' && ExactTieAfter15(magnitude)) {
        Decimal15 d = Leading15(probe, probed.ptr);
        std::string digits(d.digits, kSignificantDigits);
        if (!Increment(digits)) {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            d.exponent += 1;
        }
        std::copy(digits.begin(), digits.end(), d.digits);
        return d;
    }
    char buffer[64];
    auto [end, ec] = engine::ToChars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific,
                                     kSignificantDigits - 1);
    return Leading15(buffer, end);
}

bool AllZero(const std::string& digits) {
    return digits.find_first_not_of('0') == std::string::npos;
}

// The same text as below by integer arithmetic, for the common case: few decimals and a value
// from 1e-3 up to 1e15. The double is M * 2^k exactly; M * 5^p * 2^(p+k) = value * 10^p is
// worked out in 128 bits, p chosen so that its whole part has 15 digits.
bool FormatFixedExact(double value, int decimals, std::string& text) {
#ifndef __SIZEOF_INT128__
    return false;
#else
    const double magnitude = std::fabs(value);
    if (decimals > 3 || !(magnitude >= 1e-3 && magnitude < 1e15)) return false;
    int binaryExponent = 0;
    const double fraction = std::frexp(magnitude, &binaryExponent);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int k = binaryExponent - 53;
    using Wide = unsigned __int128;
    // value * 10^p, truncated and rounded (halves away from zero).
    auto scaled = [&](int p, Wide& truncated, Wide& rounded) {
        Wide q = mantissa;
        for (int i = 0; i < p; ++i) q *= 5;
        const int shift = p + k;
        if (shift >= 0) {
            truncated = rounded = q << shift;
        } else {
            truncated = q >> -shift;
            const Wide rest = q - (truncated << -shift);
            rounded = truncated + (rest >= (Wide{1} << (-shift - 1)) ? 1 : 0);
        }
    };
    constexpr std::uint64_t kLow = 100000000000000ull, kHigh = 1000000000000000ull;  // 10^14, 10^15
    // A guess from the logarithm, mended by the digits it gives; below 1e15 it is at most 14.
    int decade = std::min(14, static_cast<int>(std::floor(std::log10(magnitude))));
    Wide truncated = 0, rounded = 0;
    for (int attempt = 0;; ++attempt) {
        if (attempt == 3 || decade > 14 || decade < -5) return false;
        scaled(14 - decade, truncated, rounded);
        if (truncated < kLow) {
            --decade;
        } else if (truncated >= kHigh) {
            ++decade;
        } else {
            break;
        }
    }
    // `rounded` is the value to 15 significant digits with p = 14 - decade decimals.
    const int p = 14 - decade;
    std::uint64_t shown = static_cast<std::uint64_t>(rounded);
    if (decimals < p) {
        std::uint64_t unit = 1;
        for (int i = decimals; i < p; ++i) unit *= 10;
        shown = (shown + unit / 2) / unit;
    } else {
        for (int i = p; i < decimals; ++i) shown *= 10;
    }
    std::uint64_t unit = 1;
    for (int i = 0; i < decimals; ++i) unit *= 10;
    char digits[24];
    text.clear();
    if (std::signbit(value) && shown != 0) text += '-';
    auto whole = std::to_chars(digits, digits + sizeof digits, shown / unit);
    text.append(digits, whole.ptr);
    if (decimals > 0) {
        text += Separator();
        const std::uint64_t part = shown % unit;
        auto frac = std::to_chars(digits, digits + sizeof digits, part);
        text.append(static_cast<std::size_t>(decimals - (frac.ptr - digits)), '0');
        text.append(digits, frac.ptr);
    }
    return true;
#endif
}

std::string FormatFixed(double value, int decimals) {
    if (std::string text; FormatFixedExact(value, decimals, text)) return text;
    const Decimal15 d = ToDecimal15(value);
    // Digits of d at or above the last kept decimal place: the shown value times 10^decimals.
    const int kept = d.exponent + decimals + 1;
    std::string scaled;
    if (kept <= 0) {
        scaled = (kept == 0 && d.digits[0] >= '5') ? "1" : "0";
    } else if (kept >= kSignificantDigits) {
        scaled.assign(d.digits, kSignificantDigits);
        scaled.append(static_cast<std::size_t>(kept - kSignificantDigits), '0');
    } else {
        scaled.assign(d.digits, static_cast<std::size_t>(kept));
        if (d.digits[kept] >= '5' && !Increment(scaled)) scaled.insert(scaled.begin(), '1');
    }
    const std::size_t first = scaled.find_first_not_of('0');
    scaled.erase(0, first == std::string::npos ? scaled.size() - 1 : first);
    if (scaled.size() < static_cast<std::size_t>(decimals) + 1)
        scaled.insert(0, static_cast<std::size_t>(decimals) + 1 - scaled.size(), '0');

    std::string text;
    if (std::signbit(value) && !AllZero(scaled)) text += '-';
    const std::size_t integerDigits = scaled.size() - static_cast<std::size_t>(decimals);
    text.append(scaled, 0, integerDigits);
    if (decimals > 0) {
        text += Separator();
        text.append(scaled, integerDigits, std::string::npos);
    }
    return text;
}

std::string FormatExponential(double value, int decimals, char letter) {
    const Decimal15 d = ToDecimal15(value);
    const int significant = decimals + 1;
    int exponent = d.exponent;
    std::string digits;
    if (significant >= kSignificantDigits) {
        digits.assign(d.digits, kSignificantDigits);
        digits.append(static_cast<std::size_t>(significant - kSignificantDigits), '0');
    } else {
        digits.assign(d.digits, static_cast<std::size_t>(significant));
        if (d.digits[significant] >= '5' && !Increment(digits)) {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        }
    }
    if (AllZero(digits)) exponent = 0;

    std::string text;
    if (std::signbit(value) && value != 0.0) text += '-';
    text += digits[0];
    if (decimals > 0) {
        text += Separator();
        text.append(digits, 1, std::string::npos);
    }
    text += letter;
    text += exponent < 0 ? '-' : '+';
    std::string e = std::to_string(exponent < 0 ? -exponent : exponent);
    if (e.size() < 3) e.insert(0, 3 - e.size(), '0');
    return text + e;
}

[[noreturn]] void UnknownFormat(std::string_view format) {
    throw std::invalid_argument("unknown number format \"" + std::string(format) +
                                "\" (expected F0..F99 or e, E, e0..e99)");
}

}  // namespace

void NumberFormat::SetDecimalSeparator(std::string separator) {
    Separator() = std::move(separator);
}
const std::string& NumberFormat::DecimalSeparator() {
    return Separator();
}

std::string FormatNumber(double value, std::string_view format) {
    if (format.empty()) UnknownFormat(format);
    const char kind = format[0];
    const bool fixed = kind == 'F' || kind == 'f';
    const bool exponential = kind == 'E' || kind == 'e';
    if (!fixed && !exponential) UnknownFormat(format);

    int decimals = fixed ? 2 : 6;
    if (format.size() > 1) {
        const char* first = format.data() + 1;
        const char* last = format.data() + format.size();
        auto [ptr, ec] = std::from_chars(first, last, decimals);
        if (ec != std::errc{} || ptr != last || format.size() > 3) UnknownFormat(format);
    }
    if (decimals < 0 || decimals > kMaxFormatDigits) UnknownFormat(format);

    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return fixed ? FormatFixed(value, decimals) : FormatExponential(value, decimals, kind);
}

FixedTextRange SameFixedText(double value, int decimals) {
    constexpr double kUnits[] = {1, 10, 100, 1000};
    if (!(value > 0) || decimals < 0 || decimals > 3) return {};
    const double unit = kUnits[decimals];
    // In shown units. The value is first taken to 15 digits, which moves it by less than
    // 5e-15 of itself: below 1e11 units that is under 5e-4 of a unit, far inside the margin.
    const double scaled = value * unit;
    if (!(scaled < 1e11)) return {};
    constexpr double kMargin = 0.01;
    const double whole = std::floor(scaled);
    const double part = scaled - whole;
    double low = 0, high = 0;
    if (part >= kMargin && part <= 0.5 - kMargin) {
        low = whole + kMargin;
        high = whole + 0.5 - kMargin;
    } else if (part >= 0.5 + kMargin && part <= 1 - kMargin) {
        low = whole + 0.5 + kMargin;
        high = whole + 1 - kMargin;
    } else {
        return {};
    }
    return {low / unit, high / unit};
}
