#pragma once
// The fallback behind base/DoubleText.h, inline so that every layer can use it without a library
// of its own. Read DoubleText.h first; this file is its second half.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace base {
namespace detail {

inline int clampedPrecision(int precision) { return std::clamp(precision, 0, 1000); }

inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

inline bool sameLetters(const char* first, const char* last, const char* lowercase) {
    for (; *lowercase; ++first, ++lowercase)
        if (first == last || (*first | 0x20) != *lowercase) return false;
    return true;
}

/// A positive finite double as significant digits (no trailing zeros) and the power of ten of
/// the first one: 0.0125 is {"125", -2}.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

/// printf's correctly rounded digits of value at that many significant digits.
inline Decimal roundedDigits(double value, int significant) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", significant - 1, value);
    Decimal d;
    const char* p = buffer;
    for (; *p != 'e'; ++p)
        if (isDigit(*p)) d.digits += *p;
    d.exponent = std::atoi(p + 1);
    return d;
}

inline double valueOf(const Decimal& d) {
    const std::string text = d.digits + "e" + std::to_string(d.exponent - int(d.digits.size()) + 1);
    return std::strtod(text.c_str(), nullptr);
}

/// The next decimal of the same length up (+1) or down (-1) in its last digit; a carry out of
/// the first digit (999 up to 1000) moves the exponent.
inline Decimal neighbour(Decimal d, int direction) {
    int i = int(d.digits.size()) - 1;
    if (direction > 0) {
        for (; i >= 0 && d.digits[size_t(i)] == '9'; --i) d.digits[size_t(i)] = '0';
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            d.digits.pop_back();
            ++d.exponent;
        } else {
            ++d.digits[size_t(i)];
        }
    } else {
        for (; i >= 0 && d.digits[size_t(i)] == '0'; --i) d.digits[size_t(i)] = '9';
        if (i >= 0) --d.digits[size_t(i)];
        if (d.digits.front() == '0') {
            d.digits.erase(d.digits.begin());
            d.digits += '9';
            --d.exponent;
        }
    }
    return d;
}

/// The fewest significant digits that read back as value, the nearest such decimal to it.
inline Decimal shortestDigits(double value) {
    for (int significant = 1; significant < 17; ++significant) {
        Decimal d = roundedDigits(value, significant);
        if (valueOf(d) == value) return d;
        // Just above a power of two the doubles below lie closer together than those above, so
        // the rounded digits may miss value's interval while the next decimal over still hits it.
        Decimal other = neighbour(d, valueOf(d) < value ? 1 : -1);
        if (!other.digits.empty() && other.digits.front() != '0' && valueOf(other) == value) return other;
    }
    return roundedDigits(value, 17);  // 17 digits always read back
}

inline void trimZeros(Decimal& d) {
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
}

inline std::string scientific(const Decimal& d) {
    std::string text(1, d.digits[0]);
    if (d.digits.size() > 1) text += "." + d.digits.substr(1);
    const int e = std::abs(d.exponent);
    text += d.exponent < 0 ? "e-" : "e+";
    if (e < 10) text += '0';
    return text + std::to_string(e);
}

/// value, whose shortest digits are d, without an exponent.
inline std::string fixed(double value, const Decimal& d) {
    const int count = int(d.digits.size());
    if (d.exponent < 0) return "0." + std::string(size_t(-d.exponent - 1), '0') + d.digits;
    if (d.exponent + 1 >= count) {
        // A whole number: every text of it is as long as any other (or one shorter, below a power
        // of ten), and the standard then takes the nearest, which is the exact one.
        char buffer[400];
        std::snprintf(buffer, sizeof buffer, "%.0f", value);
        return buffer;
    }
    return d.digits.substr(0, size_t(d.exponent + 1)) + "." + d.digits.substr(size_t(d.exponent + 1));
}

} // namespace detail

namespace fallback {

inline std::string formatDouble(double value, DoubleStyle style) {
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isnan(value)) return sign + "nan";
    if (std::isinf(value)) return sign + "inf";
    if (style.precision) {
        const char* format = "%.*g";
        if (style.format == std::chars_format::fixed) format = "%.*f";
        if (style.format == std::chars_format::scientific) format = "%.*e";
        char buffer[1400];
        std::snprintf(buffer, sizeof buffer, format, detail::clampedPrecision(*style.precision), value);
        return buffer;
    }
    detail::Decimal d{"0", 0};
    if (value != 0) d = detail::shortestDigits(std::fabs(value));
    detail::trimZeros(d);
    const double magnitude = std::fabs(value);
    if (style.format == std::chars_format::scientific) return sign + detail::scientific(d);
    if (style.format == std::chars_format::fixed) return sign + detail::fixed(magnitude, d);
    if (style.format == std::chars_format::general) {
        // As printf's %g picks at its default precision of 6: scientific below 1e-4 and from 1e6.
        const bool useFixed = d.exponent >= -4 && d.exponent < 6;
        return sign + (useFixed ? detail::fixed(magnitude, d) : detail::scientific(d));
    }
    // The shorter of the two, fixed on a tie.
    std::string f = detail::fixed(magnitude, d), s = detail::scientific(d);
    return sign + (s.size() < f.size() ? s : f);
}

inline std::from_chars_result readDouble(const char* first, const char* last, double& value) {
    const char* p = first;
    if (p != last && *p == '-') ++p;
    const char* end = nullptr;
    bool literal = false;  // "inf" or "nan", which strtod reads as they are
    bool nonZero = false;
    if (detail::sameLetters(p, last, "inf")) {
        end = detail::sameLetters(p, last, "infinity") ? p + 8 : p + 3;
        literal = true;
    } else if (detail::sameLetters(p, last, "nan")) {
        end = p + 3;
        // "nan(chars)" with letters, digits and underscores inside is one token.
        const char* q = end;
        if (q != last && *q == '(') {
            ++q;
            while (q != last && (detail::isDigit(*q) || ((*q | 0x20) >= 'a' && (*q | 0x20) <= 'z') || *q == '_')) ++q;
            if (q != last && *q == ')') end = q + 1;
        }
        literal = true;
    } else {
        const char* q = p;
        int digits = 0;
        for (; q != last && detail::isDigit(*q); ++q, ++digits) nonZero = nonZero || *q != '0';
        if (q != last && *q == '.')
            for (++q; q != last && detail::isDigit(*q); ++q, ++digits) nonZero = nonZero || *q != '0';
        if (digits == 0) return {first, std::errc::invalid_argument};
        end = q;
        // An exponent counts only when it has digits: "1e" is the number 1 followed by "e".
        if (q != last && (*q | 0x20) == 'e') {
            ++q;
            if (q != last && (*q == '+' || *q == '-')) ++q;
            if (q != last && detail::isDigit(*q)) {
                while (q != last && detail::isDigit(*q)) ++q;
                end = q;
            }
        }
    }
    const std::string text(first, end);
    const double read = std::strtod(text.c_str(), nullptr);
    if (!literal && (std::isinf(read) || (read == 0 && nonZero))) return {end, std::errc::result_out_of_range};
    value = read;
    return {end, std::errc()};
}

} // namespace fallback
} // namespace base
