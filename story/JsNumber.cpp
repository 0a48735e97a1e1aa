/*
 * Writes a double by handling the special values first, then splitting the rest into shortest
 * digits and a decimal exponent, which together choose between plain and exponent notation.
 */
#include "story/JsNumber.h"

#include <charconv>
#include <cmath>

#include "base/DoubleText.h"

namespace story {

// Infinity equals its own floor, so it has to be ruled out separately.
bool JsNumber::isInteger(double value) { return std::isfinite(value) && std::floor(value) == value; }

void JsNumber::append(double value, std::string& out) {
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
        return;
    }
    if (value == 0) {
        out += '0';  // negative zero prints as "0" too
        return;
    }
    if (value < 0) {
        out += '-';
        value = -value;
    }
    // The shortest digits that read back as the same double, as JavaScript also picks them.
    const std::string text = base::formatDouble(value, {std::chars_format::scientific, {}});
    std::string_view sci(text);
    auto e = sci.find('e');
    std::string digits;
    digits += sci[0];
    // "1.25e+2" gives the digits "125"; in "5e-2" there is no point, e is 1 and nothing more is
    // copied.
    if (e > 1) digits.append(sci.substr(2, e - 2));
    int exponent = 0;
    // from_chars refuses a leading '+', so it is stepped over; a '-' is left for it to read.
    std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+' ? 1 : 0), sci.data() + sci.size(), exponent);
    const int k = static_cast<int>(digits.size());
    const int n = exponent + 1;  // position of the decimal point after the first digit
    // 1500 has digits "15" and n = 4, so two zeros follow.
    if (k <= n && n <= 21) {
        out += digits;
        out.append(static_cast<std::size_t>(n - k), '0');
    } else if (0 < n && n <= 21) {
        // 12.5 has digits "125" and n = 2.
        out.append(digits, 0, static_cast<std::size_t>(n));
        out += '.';
        out.append(digits, static_cast<std::size_t>(n), std::string::npos);
    } else if (-6 < n && n <= 0) {
        // 0.05 has the digit "5" and n = -1, so one zero goes between the point and the digit.
        out += "0.";
        out.append(static_cast<std::size_t>(-n), '0');
        out += digits;
    } else {
        // 1e21 has n = 22 and prints as "1e+21"; 1e-7 has n = -6 and prints as "1e-7".
        out += digits[0];
        if (k > 1) {
            out += '.';
            out.append(digits, 1, std::string::npos);
        }
        out += 'e';
        out += n - 1 < 0 ? '-' : '+';
        out += std::to_string(std::abs(n - 1));
    }
}

} // namespace story
