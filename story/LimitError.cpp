/*
 * Passes the message on to StoryError unchanged and adds nothing.
 */
#include "story/LimitError.h"

namespace story {

LimitError::LimitError(const std::string& message) : StoryError(message) {}

} // namespace story
