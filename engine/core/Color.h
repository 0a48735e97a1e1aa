#pragma once
#include <optional>
#include <string_view>

namespace engine {

/// Red, green, blue and alpha as fractions from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    friend bool operator==(const Color&, const Color&) = default;
    /// Component-wise product (a tint applied to a colour).
    friend Color operator*(const Color& p, const Color& q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }

    /// Parses "#rrggbb" or "#rrggbbaa"; nothing for any other text.
    static std::optional<Color> fromHex(std::string_view text);
};

} // namespace engine
