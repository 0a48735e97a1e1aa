#pragma once

#include "story/Value.h"

#include <cstdint>
#include <climits>
#include <vector>

namespace story {

/// What the story remembers across lines: global variables, visit counts and the turn of each
/// container's last visit, all in flat arrays. While the runtime looks ahead past a line break
/// it keeps a journal of old values, so the look-ahead can be undone cheaply.
class StoryMemory {
public:
    /// Sizes the arrays; every count starts at zero and every turn at "never".
    StoryMemory(std::int32_t containers, std::int32_t globals);

    /// Times the container was visited.
    std::int32_t visits(std::int32_t container) const { return visits_[static_cast<std::size_t>(container)]; }
    /// Counts one more visit.
    void addVisit(std::int32_t container);
    /// What turnOfVisit() gives for a container never visited. Not -1: that is the turn before
    /// the first choice, when a story's opening lines visit their containers.
    static constexpr std::int32_t never = INT32_MIN;
    /// Turn of the last visit, or never.
    std::int32_t turnOfVisit(std::int32_t container) const { return turns_[static_cast<std::size_t>(container)]; }
    /// Records a visit in this turn.
    void setTurnOfVisit(std::int32_t container, std::int32_t turn);
    /// A global variable (kind None before its declaration ran).
    const Value& global(std::int32_t slot) const { return globals_[static_cast<std::size_t>(slot)]; }
    /// Sets a global variable.
    void setGlobal(std::int32_t slot, Value value);

    /// Starts journalling changes so rollback() can undo them.
    void beginJournal();
    /// Undoes every change since beginJournal() and stops journalling.
    void rollback();
    /// Keeps the changes and stops journalling.
    void commit();

private:
    enum class Field : std::uint8_t { Visits, Turns };
    struct CountChange {
        Field field;
        std::int32_t container;
        std::int32_t old;
    };
    struct GlobalChange {
        std::int32_t slot;
        Value old;
    };

    std::vector<std::int32_t> visits_;
    std::vector<std::int32_t> turns_;
    std::vector<Value> globals_;
    std::vector<CountChange> countJournal_;
    std::vector<GlobalChange> globalJournal_;
    bool journalling_ = false;
};

} // namespace story
