#pragma once

#include "story/StoryError.h"

namespace story {

/// Raised when content runs into one of the runtime's own limits (steps for a line, call depth,
/// the size of a line, a stack or a string). The reference player has no such limits, so there
/// is no timing of its to match: the error stops the story at once, even while looking past a
/// finished line, rather than being held back for the next line, which would meet the same
/// runaway content and hold it back again.
class LimitError : public StoryError {
public:
    /// Creates the error with a message meant for a log line.
    explicit LimitError(const std::string& message);
};

} // namespace story
