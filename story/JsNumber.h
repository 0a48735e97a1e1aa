#pragma once

#include <string>

namespace story {

/// Writes numbers the way the reference player's JavaScript engine prints them,
/// so printed values match digit for digit ("0.30000000000000004", "1e+21", "Infinity").
class JsNumber {
public:
    /// Appends the text of value to out.
    static void append(double value, std::string& out);
    /// True when value is a whole, finite number (JavaScript's Number.isInteger).
    static bool isInteger(double value);
};

} // namespace story
