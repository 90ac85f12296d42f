#pragma once
// The few C++20 library pieces that the browser toolchain's older standard library lacks.

#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
}  // namespace engine::coro
#else
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
}  // namespace engine::coro
#endif

namespace engine {

// std::bit_cast, which both compilers provide as a builtin even where the header lacks it.
template <class To, class From>
constexpr To BitCast(const From& from) noexcept {
    static_assert(sizeof(To) == sizeof(From));
    return __builtin_bit_cast(To, from);
}

}  // namespace engine

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace engine {

// std::to_chars and std::from_chars for doubles, which the browser's standard library lacks;
// its C library converts exactly as well, and knows no locale but "C".
#if defined(__cpp_lib_to_chars) || !defined(_LIBCPP_VERSION)
inline std::to_chars_result ToChars(char* first, char* last, double value, std::chars_format format,
                                    int precision) {
    return std::to_chars(first, last, value, format, precision);
}
inline std::from_chars_result FromChars(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value);
}
// The shortest scientific text that reads back as `value`; an error where the library has none.
inline std::to_chars_result ToShortestScientific(char* first, char* last, double value) {
    return std::to_chars(first, last, value, std::chars_format::scientific);
}
#else
inline std::to_chars_result ToChars(char* first, char* last, double value, std::chars_format format,
                                    int precision) {
    const char* conversion = format == std::chars_format::scientific ? "%.*e" : "%.*f";
    const int n = std::snprintf(first, static_cast<std::size_t>(last - first), conversion, precision, value);
    if (n < 0 || n >= last - first) return {last, std::errc::value_too_large};
    return {first + n, std::errc{}};
}
inline std::from_chars_result FromChars(const char* first, const char* last, double& value) {
    const std::string text(first, last);
    char* end = nullptr;
    errno = 0;
    const double parsed = std::strtod(text.c_str(), &end);
    const char* stop = first + (end - text.c_str());
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
    value = parsed;
    return {stop, std::errc{}};
}
inline std::to_chars_result ToShortestScientific(char*, char* last, double) {
    return {last, std::errc::not_supported};
}
#endif

}  // namespace engine
