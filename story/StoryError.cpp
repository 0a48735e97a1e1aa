#include "story/StoryError.h"

namespace story {

StoryError::StoryError(const std::string& message) : std::runtime_error(message) {}

} // namespace story
