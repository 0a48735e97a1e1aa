/*
 * Classifies a string by its spaces, tabs and newlines; other characters, a carriage return
 * included, count as text.
 */
#include "story/TextFlags.h"

namespace story {
namespace {

bool isInline(char c) { return c == ' ' || c == '\t'; }
bool isWhitespace(char c) { return isInline(c) || c == '\n'; }

} // namespace

std::uint8_t textFlagsOf(std::string_view s) {
    std::uint8_t flags = 0;
    if (s == "\n") flags |= TextNewline;
    bool inlineOnly = true;
    for (char c : s) {
        if (!isInline(c)) {
            inlineOnly = false;
            break;
        }
    }
    if (inlineOnly) flags |= TextInlineWhitespace;
    // Both scans stop at the first other character, so "a\nb" gets no flag while "a \n" gets the
    // edge one.
    for (std::size_t i = 0; i < s.size() && isWhitespace(s[i]); ++i)
        if (s[i] == '\n') flags |= TextHasEdgeNewline;
    for (std::size_t i = s.size(); i > 0 && isWhitespace(s[i - 1]); --i)
        if (s[i - 1] == '\n') flags |= TextHasEdgeNewline;
    return flags;
}

} // namespace story
