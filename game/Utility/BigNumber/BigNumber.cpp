/*
 * Turns values into short display text and parses such text back. Formatting finds the power of
 * 1000 from the logarithm and takes its suffix from the table, or goes to exponential text past
 * the end. Parsing cuts the text into pairs of number and name and sums number times
 * 1000^multiplier. SameText repeats the formatter's choice of path, so a change to the thresholds
 * or the suffix step in one has to be made in both.
 */
#include "game/Utility/BigNumber/BigNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "game/Utility/BigNumber/NumberFormat.h"
#include "game/Utility/BigNumber/UnicodeCategory.h"

namespace {

bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// A number part under the invariant rules: surrounding white space, an optional sign, digits
// with ',' group separators (only after a digit and before the point), an optional point
// and fraction, an optional exponent. Anything else is an error.
double ParseNumberPart(std::string_view text) {
    // Declared to return double only so that callers can write `return fail()`; it always throws.
    const auto fail = [&]() -> double {
        throw BigNumberFormatError("Cannot convert \"" + std::string(text) + "\" to a number");
    };
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && IsWhite(text[i])) ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    std::string clean;  // digits, point and exponent only, for from_chars
    bool digits = false, point = false;
    for (; i < n; ++i) {
        const char c = text[i];
        if (IsAsciiDigit(c)) {
            clean += c;
            digits = true;
        } else if (c == '.' && !point) {
            clean += c;
            point = true;
        } else if (c == ',' && digits && !point) {
            // The separator is dropped without checking group sizes: "1,234" and "12,34" both give
            // 1234.
            continue;
        } else {
            // Not necessarily an error yet: an exponent or white space may follow. Whatever is
            // still left after those fails at the end check.
            break;
        }
    }
    if (!digits) return fail();
    int exponentSign = 1;
    long long exponentValue = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) exponentSign = text[i++] == '-' ? -1 : 1;
        if (i >= n || !IsAsciiDigit(text[i])) return fail();
        clean += 'e';
        if (exponentSign < 0) clean += '-';
        for (; i < n && IsAsciiDigit(text[i]); ++i) {
            clean += text[i];
            // Only the sign of the magnitude is needed later, so the count stops growing at six
            // digits and cannot overflow.
            if (exponentValue < 100000) exponentValue = exponentValue * 10 + (text[i] - '0');
        }
    }
    while (i < n && IsWhite(text[i])) ++i;
    if (i != n) return fail();

    double value = 0.0;
    auto [ptr, ec] = engine::FromChars(clean.data(), clean.data() + clean.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Overflow gives an infinity and underflow zero, as a double parse does: decide which
        // from the position of the first significant digit.
        long long magnitude = exponentSign * exponentValue;
        // For "1e400" the first significant digit is at 0 and the integer part ends at 1, so the
        // magnitude is 400 + 1 and the result an infinity. For "0.001e-400" it is -400 - 3, giving
        // zero.
        const std::size_t firstNonZero = clean.find_first_not_of("0.");
        const std::size_t pointAt = std::min(clean.find('.'), clean.find('e'));
        const std::size_t intEnd = std::min(pointAt, clean.size());
        if (firstNonZero < intEnd)
            magnitude += static_cast<long long>(intEnd - firstNonZero);
        else
            magnitude -= static_cast<long long>(firstNonZero - intEnd);
        value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (ec != std::errc{} || ptr != clean.data() + clean.size()) {
        return fail();
    }
    return negative ? -value : value;
}

// Changes only a to z, so the bytes of multi-byte UTF-8 characters stay intact.
std::string UpperAscii(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

template <class Pred>
std::size_t FirstWhere(std::string_view str, Pred pred) {
    std::size_t pos = 0;
    while (pos < str.size()) {
        // DecodeUtf8 moves pos past the character, so its start is kept for the result.
        const std::size_t at = pos;
        if (pred(UnicodeCategory::DecodeUtf8(str, pos))) return at;
    }
    return str.size();
}

}  // namespace

// Floors, then steps up when past the half or when a half sits on an odd floor: 2.5 stays at 2,
// 3.5 goes to 4, and -2.5 has floor -3 and goes to -2.
BigNumber BigNumber::Round(BigNumber v) {
    const double x = v.value;
    if (!std::isfinite(x)) return v;
    double r = std::floor(x);
    const double diff = x - r;  // exact
    if (diff > 0.5 || (diff == 0.5 && std::fmod(r, 2.0) != 0.0)) r += 1.0;
    // Keeps the sign of a zero result: -0.3 gives -0.0.
    return BigNumber(r == 0.0 ? std::copysign(0.0, x) : r);
}

std::string BigNumber::LargeMultiplierName(int multiplier) {
    std::string name;
    while (multiplier >= 0) {
        name.insert(name.begin(), static_cast<char>('A' + multiplier % 26));
        // The -1 is there because the letters have no zero digit: 27 gives 'B', then 27 / 26 - 1 =
        // 0 gives 'A', so "AB".
        multiplier = multiplier / 26 - 1;
    }
    return name;
}

std::string BigNumber::FormatBigNumber(BigNumber number, std::string_view smallNumberFormat) {
    const double v = number.value;
    // Zero is "0" under any format, so F2 does not make it "0.00".
    if (v == 0.0) return "0";
    // NaN and +Infinity have no thousand index; they take the small-number path's text.
    if (v < 1000.0 || !std::isfinite(v)) return FormatNumber(v, smallNumberFormat);
    // 1234567 has a logarithm of about 6.09, so the index is 2 and the text "1.2M".
    const int index = static_cast<int>(std::floor(std::log10(v) / 3.0));
    if (index < static_cast<int>(suffixes.size())) {
        const double scaled = v / std::pow(1000.0, index);
        return FormatNumber(scaled, "F1") + std::string(suffixes[static_cast<std::size_t>(index)]);
    }
    // From 1e21 on the index is past R; 1e21 itself reads "1.000000e+021".
    return FormatNumber(v, "e");
}

std::string BigNumber::ToString(std::string_view smallNumberFormat) const {
    return FormatBigNumber(*this, smallNumberFormat);
}

FixedTextRange BigNumber::SameText(double value, std::string_view smallNumberFormat) {
    // The negated comparison turns NaN away too.
    if (!(value > 0) || !std::isfinite(value)) return {};
    if (value < 1000.0) {
        const bool fixed = smallNumberFormat.size() == 2 &&
                           (smallNumberFormat[0] == 'F' || smallNumberFormat[0] == 'f') &&
                           smallNumberFormat[1] >= '0' && smallNumberFormat[1] <= '3';
        if (!fixed) return {};
        FixedTextRange range = SameFixedText(value, smallNumberFormat[1] - '0');
        range.high = std::min(range.high, std::nextafter(1000.0, 0.0));
        return range;
    }
    // As FormatBigNumber: one decimal of the value in its power of 1000, with the suffix.
    const int index = static_cast<int>(std::floor(std::log10(value) / 3.0));
    if (index >= static_cast<int>(suffixes.size())) return {};
    const double step = std::pow(1000.0, index);
    // For 1234567 the scaled 1.234567 gives about 1.201 to 1.249, so values from 1201000 to
    // 1249000 share "1.2M".
    FixedTextRange range = SameFixedText(value / step, 1);
    if (range.high < range.low) return {};
    // Well inside the power, so that every value of the range takes the same suffix.
    range.low = std::max(range.low * step, step * 1.001);
    // Near the edge of a power this can leave high below low, which reads as empty: 999.73K has a
    // low of 999.701K but a high of 999K.
    range.high = std::min(range.high * step, step * 999.0);
    return range;
}

BigNumber BigNumber::FromString(std::string_view str) {
    std::string text;
    text.reserve(str.size());
    for (char c : str)
        if (c != ' ') text += c;
    std::string_view rest = text;
    if (!rest.empty() && rest.front() == '+') rest.remove_prefix(1);
    bool negate = false;
    if (!rest.empty() && rest.front() == '-') {
        rest.remove_prefix(1);
        negate = true;
    }

    // "2M300K" adds 2 * 1000^2 and 300 * 1000 to give 2300000. Empty text skips the loop and gives
    // 0.
    double sum = 0.0;
    while (!rest.empty()) {
        // Each pass shortens the rest: it starts either with a number part or with a letter that
        // goes into the name.
        const std::size_t letter = FirstLetter(rest);
        const std::string_view numberPart = rest.substr(0, letter);
        rest.remove_prefix(letter);
        // A name alone counts as one of its unit, so "K" is 1000.
        const double number = numberPart.empty() ? 1.0 : ParseNumberPart(numberPart);

        const std::size_t digit = FirstDigit(rest);
        const std::string name = UpperAscii(rest.substr(0, digit));
        rest.remove_prefix(digit);
        sum += number * std::pow(1000.0, NameToMultiplier(name));
    }
    // A leading minus covers the whole sum: "-2M300K" is -2300000.
    return BigNumber(negate ? -sum : sum);
}

// Not the inverse of LargeMultiplierName: "AA" is 7 here, the first power after the table, but 26
// there.
int BigNumber::NameToMultiplier(std::string_view name) {
    std::size_t pos = 0;
    std::size_t length = 0;
    char32_t single = 0;
    while (pos < name.size()) {
        single = UnicodeCategory::DecodeUtf8(name, pos);
        // Counts characters, not bytes, so a single non-ASCII letter is also looked up in the
        // table and refused.
        ++length;
    }
    if (length == 0) return 0;
    if (length == 1) {
        for (std::size_t i = 0; i < suffixes.size(); ++i)
            if (suffixes[i].size() == 1 && static_cast<char32_t>(suffixes[i][0]) == single)
                return static_cast<int>(i);
        throw BigNumberFormatError("Cannot Convert name to multiplier");
    }
    // Bijective base 26 after the table; saturates instead of overflowing for long names,
    // whose power of 1000 is beyond the double range anyway.
    constexpr long long kCap = 1LL << 40;
    long long v = 0;
    pos = 0;
    while (pos < name.size()) {
        const long long letter = static_cast<long long>(UnicodeCategory::DecodeUtf8(name, pos)) - 'A' + 1;
        v = v * 26 + letter;
        if (v > kCap) v = kCap;
        // Characters below '@' count as negative letters, so the lower end needs a bound as well.
        if (v < -kCap) v = -kCap;
    }
    // The smallest two-letter name, "AA", has v = 26 + 1 = 27 and lands on the table size, 7; "AB"
    // gives 8.
    const long long multiplier = v - 27 + static_cast<long long>(suffixes.size());
    return static_cast<int>(
        std::clamp(multiplier, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
}

std::size_t BigNumber::FirstLetter(std::string_view str) {
    return FirstWhere(str, UnicodeCategory::IsLetter);
}
std::size_t BigNumber::FirstDigit(std::string_view str) {
    return FirstWhere(str, UnicodeCategory::IsDecimalDigit);
}
