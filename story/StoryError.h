#pragma once

#include <stdexcept>
#include <string>

namespace story {

/// Raised for a story that cannot be loaded or played; the message says what is wrong.
class StoryError : public std::runtime_error {
public:
    /// Creates the error with a message meant for a log line.
    explicit StoryError(const std::string& message);
};

} // namespace story
