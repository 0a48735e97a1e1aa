#pragma once

#include <cstdint>
#include <string_view>

namespace story {

/// Bits describing a text string, worked out once (at load for the story's own text) so output
/// needs no scanning.
enum TextFlags : std::uint8_t {
    TextInlineWhitespace = 1, ///< only spaces and tabs (or empty)
    TextHasEdgeNewline = 2,   ///< a newline among its leading or trailing whitespace
    TextNewline = 4,          ///< exactly "\n"
};

/// The TextFlags of s.
std::uint8_t textFlagsOf(std::string_view s);

} // namespace story
