#pragma once

#include "story/OutputStream.h"
#include "story/PlayState.h"
#include "story/Pointer.h"
#include "story/StoryMemory.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace story {

/// Whether a line that ended in a line break is really over. The player keeps playing past the
/// break with a copy of the state at the line's end: when words or tags follow, the next line
/// has begun and the copy is put back; when glue or a function takes the break away, the line
/// goes on and the copy is dropped.
class LineLookAhead {
public:
    /// How the output changed since begin().
    enum class Change { None, Extended, NewlineRemoved };

    /// Idle; start is where the kept copy's call stack begins until the first begin().
    explicit LineLookAhead(Pointer start) : kept_(start) {}

    /// True between begin() and restore() or discard().
    bool active() const { return active_; }
    /// Keeps the state at the end of a finished line and starts journalling memory.
    void begin(PlayState& live, StoryMemory& memory);
    /// Puts the kept state back: the line ends where it was kept.
    void restore(PlayState& live, StoryMemory& memory);
    /// Keeps everything played since begin(): the line did not end there after all.
    void discard(PlayState& live, StoryMemory& memory);
    /// What output has gained since begin(); answered from what changed, not the whole line.
    Change change(const OutputStream& output);


private:
    PlayState kept_; ///< all but its output, which keeps its own mark
    bool active_ = false;
    // The line's text and tags at begin(), worked out of the kept copy when a change that
    // touched the line so far needs them, which is seldom.
    bool lineTextKnown_ = false;
    std::string lineText_;
    std::size_t lineTags_ = 0;
    std::uint64_t checkedVersion_ = 0;
    Change checkedChange_ = Change::None;
    std::string scratch_;
};

} // namespace story
