#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace story {

/// Raised for a story that cannot be loaded or played; the message says what is wrong.
class StoryError : public std::runtime_error {
public:
    /// Creates the error with a message meant for a log line.
    explicit StoryError(const std::string& message);
};

/// s in single quotes for a message, cut short when long: a story's text may be huge.
std::string quoted(std::string_view s);

} // namespace story
