#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// "line L, column C" of a byte offset in a text, as JSON parsers report errors: counted from 1.
std::string lineAndColumn(std::string_view text, std::size_t byte);

} // namespace engine
