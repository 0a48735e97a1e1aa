/*
 * Builds the exception for unplayable stories and quotes text, marking what exceeds 80 bytes with
 * "...".
 */
#include "story/StoryError.h"

namespace story {

StoryError::StoryError(const std::string& message) : std::runtime_error(message) {}

std::string quoted(std::string_view s) {
    std::string out = "'";
    out.append(s.substr(0, 80));
    if (s.size() > 80) out += "...";
    out += "'";
    return out;
}

} // namespace story
