/*
 * Hands the message to StoryError unchanged and adds no state.
 */
#include "story/NotANumberError.h"

namespace story {

NotANumberError::NotANumberError(const std::string& message) : StoryError(message) {}

} // namespace story
