#pragma once

#include "story/StoryError.h"

namespace story {

/// Raised when arithmetic gives no number at all (0 % 0, 0.0 / 0.0). The reference player stops on
/// the spot then, even while it looks past a finished line, so unlike other errors this one is
/// never held back until the next line.
class NotANumberError : public StoryError {
public:
    /// Creates the error with a message meant for a log line.
    explicit NotANumberError(const std::string& message);
};

} // namespace story
