#pragma once

#include "story/Pointer.h"
#include "story/Program.h"
#include "story/StoryMemory.h"

#include <cstdint>
#include <string>
#include <vector>

namespace story {

/// Counts visits to the story's containers and the turn of each last visit, for the
/// containers the story asks to be counted, and answers READ_COUNT and TURNS_SINCE from them.
class VisitCounts {
public:
    /// Counts into memory; the program and the memory must outlive this.
    VisitCounts(const Program& program, StoryMemory& memory) : program_(program), memory_(memory) {}

    /// Counts a visit in this turn. A container counted only at its start is counted only when
    /// atStart.
    void visit(std::int32_t container, bool atStart, std::int32_t turn);
    /// Counts the containers that a divert from `from` to `to` newly enters, in this turn.
    void visitEnteredByDivert(Pointer from, Pointer to, std::int32_t turn);
    /// Times the container was visited. Throws StoryError when the story does not count it.
    std::int32_t visitCount(std::int32_t container) const;
    /// Turns since the container's last visit, -1 when never visited. Throws StoryError when
    /// the story does not count its turns.
    std::int32_t turnsSince(std::int32_t container, std::int32_t turn) const;

private:
    std::string pathOf(std::int32_t container) const;

    const Program& program_;
    StoryMemory& memory_;
    std::vector<std::int32_t> ancestors_; ///< scratch of visitEnteredByDivert
};

} // namespace story
