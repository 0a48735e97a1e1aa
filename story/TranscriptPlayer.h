#pragma once

#include <cstddef>
#include <ostream>
#include <vector>

namespace story {

class Story;

/// Plays a story to the end and writes what happened, one record a line:
/// LINE, TAG, CHOICE, CHOSE, END and LIMIT. Tests compare these transcripts between players.
class TranscriptPlayer {
public:
    /// How to pick a choice at each choice point.
    struct Policy {
        std::vector<int> list; ///< the picks in order; 0 once used up
        bool modulo = false;   ///< pick turn % open choices instead
    };

    /// Stops after this many lines, so a story that never ends still finishes.
    static constexpr std::size_t lineLimit = 100000;

    /// Plays story with policy, writing records to out. Throws StoryError if the story fails.
    static void play(Story& story, const Policy& policy, std::ostream& out);
};

} // namespace story
