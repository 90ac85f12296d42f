#pragma once
// The one numeric type for quantities that grow without bound (stamina, power, hit points,
// rewards, costs, balances). A thin value type over a double: arithmetic is plain IEEE
// arithmetic and never allocates; only the text operations do.
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Compat.h"
#include "engine/core/Hash.h"
#include "game/Utility/BigNumber/NumberFormat.h"

// Thrown by BigNumber::FromString (and NameToMultiplier) for text that is not a number.
class BigNumberFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Plain numbers that convert implicitly (bool excluded, it is no quantity).
template <class T>
concept BigNumberArithmetic = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

struct BigNumber {
    double value = 0.0;

    // Entry i names the factor 1000^i.
    static constexpr std::array<std::string_view, 7> suffixes{"", "K", "M", "B", "T", "Q", "R"};

    constexpr BigNumber() = default;
    // From int, float, double (and the other plain number types), widened to double.
    template <BigNumberArithmetic T>
    constexpr BigNumber(T v) : value(static_cast<double>(v)) {}

    constexpr operator double() const { return value; }
    constexpr operator float() const {
        // Beyond the float range the nearest float is an infinity; spelled out so that the
        // result does not depend on how the compiler treats an out-of-range conversion.
        if (value >= 0x1.ffffffp127) return std::numeric_limits<float>::infinity();
        if (value <= -0x1.ffffffp127) return -std::numeric_limits<float>::infinity();
        return static_cast<float>(value);
    }
    // Truncates toward zero, saturates at the ends of the int range, NaN gives 0.
    constexpr operator int() const {
        if (value != value) return 0;
        if (value >= 2147483647.0) return INT_MAX;
        if (value <= -2147483648.0) return INT_MIN;
        return static_cast<int>(value);
    }

    constexpr BigNumber operator+() const { return *this; }
    constexpr BigNumber operator-() const { return BigNumber(-value); }

    constexpr BigNumber& operator+=(BigNumber o) {
        value += o.value;
        return *this;
    }
    constexpr BigNumber& operator-=(BigNumber o) {
        value -= o.value;
        return *this;
    }
    constexpr BigNumber& operator*=(double o) {
        value *= o;
        return *this;
    }
    constexpr BigNumber& operator/=(double o) {
        value /= o;
        return *this;
    }

    // True only for another BigNumber with an equal value (by ==, so NaN never equals).
    constexpr bool Equals(const BigNumber& other) const { return value == other.value; }
    // Anything that is not a BigNumber (a plain double included) is never equal.
    template <class T>
    constexpr bool Equals(const T&) const {
        return false;
    }

    // Hash of the value alone; 0 and -0 hash alike because they compare equal.
    constexpr std::size_t GetHashCode() const {
        return static_cast<std::size_t>(
            engine::MixBits(engine::BitCast<std::uint64_t>(value == 0.0 ? 0.0 : value)));
    }

    // a on a tie; b whenever either operand is NaN.
    static constexpr BigNumber Min(BigNumber a, BigNumber b) { return a.value <= b.value ? a : b; }
    static constexpr BigNumber Max(BigNumber a, BigNumber b) { return a.value >= b.value ? a : b; }

    // f multiplied p times, counting up from 0 while the count is below p: p <= 0 or NaN
    // gives 1 and a fractional p rounds up. The count stops at the end of the int range.
    static constexpr BigNumber Pow(BigNumber f, BigNumber p) {
        double result = 1.0;
        for (int counter = 0; counter < p.value && counter < INT_MAX; ++counter) result *= f.value;
        return BigNumber(result);
    }

    // Nearest integer, halves to the even neighbour.
    static BigNumber Round(BigNumber v);

    // b*t + a*(1-t) with t widened to double first; t is not clamped.
    static constexpr BigNumber Lerp(BigNumber a, BigNumber b, float t) {
        const double td = t;
        return BigNumber(b.value * td + a.value * (1.0 - td));
    }

    // Bijective base-26 letter name: 0 -> "A", 25 -> "Z", 26 -> "AA"; negative -> "".
    static std::string LargeMultiplierName(int multiplier);

    // Display text: "0" for zero, smallNumberFormat below 1000, a one-decimal scaled value
    // with a suffix up to the R range, the "e" format beyond. Infinities and NaN are written
    // "Infinity", "-Infinity" and "NaN".
    static std::string FormatBigNumber(BigNumber number, std::string_view smallNumberFormat);
    std::string ToString(std::string_view smallNumberFormat = "F0") const;
    // The values whose ToString(smallNumberFormat) surely equals that of `value` (see
    // SameFixedText); empty when the format is not F0..F3 below 1000, or past the suffixes.
    static FixedTextRange SameText(double value, std::string_view smallNumberFormat);

    // Parses display text such as "1.5K", "2M300K", "-3B", "AA". Throws BigNumberFormatError.
    static BigNumber FromString(std::string_view str);
    // Power of 1000 a suffix name stands for ("" -> 0, "K" -> 1, ..., "AA" -> 7). Throws
    // BigNumberFormatError for an unknown one-letter name. Very long names saturate at INT_MAX.
    static int NameToMultiplier(std::string_view name);
    // Byte offset (in the UTF-8 text) of the first Unicode letter / decimal digit, or the
    // length of the text if there is none.
    static std::size_t FirstLetter(std::string_view str);
    static std::size_t FirstDigit(std::string_view str);
};

// Binary arithmetic and comparison. Templates for the plain number types keep mixed
// expressions such as `n * 2` or `3 < n` from being ambiguous with the built-in operators.

#define BIGNUMBER_BINARY_OP(OP, R)                      \
    constexpr R operator OP(BigNumber a, BigNumber b) { \
        return R(a.value OP b.value);                   \
    }                                                   \
    template <BigNumberArithmetic T>                    \
    constexpr R operator OP(BigNumber a, T b) {         \
        return R(a.value OP static_cast<double>(b));    \
    }                                                   \
    template <BigNumberArithmetic T>                    \
    constexpr R operator OP(T a, BigNumber b) {         \
        return R(static_cast<double>(a) OP b.value);    \
    }

BIGNUMBER_BINARY_OP(+, BigNumber)
BIGNUMBER_BINARY_OP(-, BigNumber)
BIGNUMBER_BINARY_OP(*, BigNumber)
BIGNUMBER_BINARY_OP(/, BigNumber)
BIGNUMBER_BINARY_OP(<, bool)
BIGNUMBER_BINARY_OP(>, bool)
BIGNUMBER_BINARY_OP(<=, bool)
BIGNUMBER_BINARY_OP(>=, bool)
BIGNUMBER_BINARY_OP(==, bool)
BIGNUMBER_BINARY_OP(!=, bool)
#undef BIGNUMBER_BINARY_OP

template <>
struct std::hash<BigNumber> {
    constexpr std::size_t operator()(const BigNumber& n) const { return n.GetHashCode(); }
};
