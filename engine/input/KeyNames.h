#pragma once
#include <string_view>

namespace engine {

/// Whether NAME is a key that bindings and scenarios can name, as Input names keys: "space",
/// "escape", "return", the arrows "left", "right", "up" and "down", the letters "a" to "z" and
/// the digits "0" to "9". A front end may report a few more (a desktop's "tab"), which nothing
/// binds.
bool isBindableKey(std::string_view name);

} // namespace engine
