#pragma once
// Writing a double as text and reading it back. Every double the game formats or parses goes
// through these two functions: they are std::to_chars and std::from_chars where the standard
// library has them for floating point, and a fallback on printf and strtod where it has not (the
// browser build's libc++). The fallback gives the same text and the same double; a table test
// compares the two on the desktop, where both exist.
#include <charconv>
#include <optional>
#include <string>
#include <system_error>

namespace base {

/// How formatDouble writes a number, in std::to_chars's terms.
struct DoubleStyle {
    /// fixed, scientific or general; empty lets the shortest text pick fixed or scientific.
    std::optional<std::chars_format> format;
    /// Digits as printf counts them for the format (at most 1000); empty asks for the fewest
    /// that read back as the same double.
    std::optional<int> precision;
};

/// The text std::to_chars writes for value in that style ("inf", "-inf", "nan" included).
std::string formatDouble(double value, DoubleStyle style = {});
/// Reads a double at the start of [first, last) as std::from_chars does in its general
/// format: value is left alone when the text is no number or one out of range.
std::from_chars_result readDouble(const char* first, const char* last, double& value);

namespace fallback {
/// formatDouble on the C library alone: printf's digits, checked by reading them back.
std::string formatDouble(double value, DoubleStyle style);
/// readDouble on the C library alone: the standard's pattern, then strtod.
std::from_chars_result readDouble(const char* first, const char* last, double& value);
} // namespace fallback

} // namespace base

#include "base/DoubleTextFallback.h"

namespace base {

// libstdc++ and a newer libc++ announce floating-point to_chars and from_chars with this macro.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
inline constexpr bool kStandardDoubleText = true;

inline std::string formatDouble(double value, DoubleStyle style) {
    // 309 integer digits of the largest double, the point, 1000 decimals and a sign fit.
    char buffer[1400];
    char* const end = buffer + sizeof buffer;
    std::to_chars_result written;
    if (style.precision)
        written = std::to_chars(buffer, end, value, style.format.value_or(std::chars_format::general),
                                detail::clampedPrecision(*style.precision));
    else if (style.format)
        written = std::to_chars(buffer, end, value, *style.format);
    else
        written = std::to_chars(buffer, end, value);
    return std::string(buffer, written.ptr);
}

inline std::from_chars_result readDouble(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value);
}
#else
inline constexpr bool kStandardDoubleText = false;

inline std::string formatDouble(double value, DoubleStyle style) { return fallback::formatDouble(value, style); }

inline std::from_chars_result readDouble(const char* first, const char* last, double& value) {
    return fallback::readDouble(first, last, value);
}
#endif

} // namespace base
