#include "story/LineLookAhead.h"

#include <limits>
#include <utility>

namespace story {
namespace {

// Marks that no output version has been judged, once a look-ahead is over.
constexpr std::uint64_t kNotChecked = std::numeric_limits<std::uint64_t>::max();

} // namespace

void LineLookAhead::begin(PlayState& live, StoryMemory& memory) {
    // The output is not copied: it marks where the line ends and can go back there itself,
    // so a long line is not copied at every line break it meets.
    kept_.callStack = live.callStack;
    kept_.evaluation = live.evaluation;
    kept_.pending = live.pending;
    kept_.registers = live.registers;
    memory.beginJournal();
    active_ = true;
    lineTextKnown_ = false; // worked out of the kept copy only if a change needs it
    live.output.mark();
    checkedVersion_ = live.output.version();
    checkedChange_ = Change::None;
}

void LineLookAhead::restore(PlayState& live, StoryMemory& memory) {
    std::swap(live.callStack, kept_.callStack);
    std::swap(live.evaluation, kept_.evaluation);
    live.output.backToMark();
    std::swap(live.pending, kept_.pending);
    live.registers = kept_.registers;
    memory.rollback();
    active_ = false;
    checkedVersion_ = kNotChecked;
}

void LineLookAhead::discard(PlayState& live, StoryMemory& memory) {
    live.output.dropMark();
    memory.commit();
    active_ = false;
    checkedVersion_ = kNotChecked;
}

LineLookAhead::Change LineLookAhead::change(const OutputStream& output) {
    if (output.version() == checkedVersion_) return checkedChange_;
    // Mostly the line so far is untouched and words were only added after it: the answer then
    // follows from the new entries alone, without rebuilding the whole line on every step.
    const OutputStream::Tail tail = output.sinceMark();
    if (tail.newlineRemoved) {
        checkedVersion_ = output.version();
        checkedChange_ = Change::NewlineRemoved;
        return checkedChange_;
    }
    if (tail.intact) {
        checkedVersion_ = output.version();
        checkedChange_ = tail.visibleText || tail.tags > 0 ? Change::Extended : Change::None;
        return checkedChange_;
    }
    if (!lineTextKnown_) {
        output.markedText(lineText_);
        lineTags_ = output.markedTagCount();
        lineTextKnown_ = true;
    }
    output.text(scratch_);
    const std::size_t tags = output.tagCount();
    const std::string& prev = lineText_;
    const std::string& curr = scratch_;
    Change found = Change::None;
    const bool newlineStillThere = curr.size() >= prev.size() && !prev.empty() && curr[prev.size() - 1] == '\n';
    if (tags == lineTags_ && prev.size() == curr.size() && newlineStillThere) {
        found = Change::None;
    } else if (!newlineStillThere) {
        found = Change::NewlineRemoved;
    } else if (tags > lineTags_) {
        found = Change::Extended;
    } else {
        for (std::size_t i = prev.size(); i < curr.size(); ++i) {
            if (curr[i] != ' ' && curr[i] != '\t') {
                found = Change::Extended;
                break;
            }
        }
    }
    checkedVersion_ = output.version();
    checkedChange_ = found;
    return found;
}

} // namespace story
