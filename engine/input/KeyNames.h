#pragma once
#include <array>
#include <string_view>

namespace engine {

/// Whether NAME is a key that bindings and scenarios can name, as Input names keys: "space",
/// "escape", "return", the arrows "left", "right", "up" and "down", the letters "a" to "z" and
/// the digits "0" to "9". A front end may report a few more (a desktop's "tab"), which nothing
/// binds.
bool isBindableKey(std::string_view name);

/// The axis of the left and right arrows and A and D, from -1 (left) to 1 (right).
inline constexpr std::string_view kHorizontalAxis = "Horizontal";
/// Every axis Input answers; any other name reads 0.
inline constexpr std::array<std::string_view, 1> kNamedAxes{kHorizontalAxis};
/// Whether NAME is one of kNamedAxes.
bool isNamedAxis(std::string_view name);

} // namespace engine
