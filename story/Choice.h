#pragma once

#include <string>
#include <vector>

namespace story {

/// A choice the player can take, as the story offers it right now.
struct Choice {
    /// The text shown to the player, trimmed of surrounding spaces and tabs.
    std::string text;
    /// The number to pass to Story::choose.
    int index = 0;
    /// Tags written on the choice line, in order.
    std::vector<std::string> tags;
};

} // namespace story
