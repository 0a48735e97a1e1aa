/*
 * Keeps variables and per-container counts in flat arrays and, between beginJournal() and
 * rollback() or commit(), saves each old value before it is overwritten. Outside that span the
 * setters write straight through. There is a single journal: beginning again drops its entries, so
 * the changes they covered can no longer be undone.
 */
#include "story/StoryMemory.h"

namespace story {

StoryMemory::StoryMemory(std::int32_t containers, std::int32_t globals)
    : visits_(static_cast<std::size_t>(containers), 0),
      turns_(static_cast<std::size_t>(containers), never),
      globals_(static_cast<std::size_t>(globals)) {}

void StoryMemory::addVisit(std::int32_t container) {
    auto& v = visits_[static_cast<std::size_t>(container)];
    if (journalling_) countJournal_.push_back({Field::Visits, container, v});
    ++v;
}

void StoryMemory::setTurnOfVisit(std::int32_t container, std::int32_t turn) {
    auto& t = turns_[static_cast<std::size_t>(container)];
    if (journalling_) countJournal_.push_back({Field::Turns, container, t});
    t = turn;
}

void StoryMemory::setGlobal(std::int32_t slot, Value value) {
    auto& g = globals_[static_cast<std::size_t>(slot)];
    if (journalling_) globalJournal_.push_back({slot, g});
    g = std::move(value);
}

void StoryMemory::beginJournal() {
    countJournal_.clear();
    globalJournal_.clear();
    journalling_ = true;
}

void StoryMemory::rollback() {
    // Newest first, so a slot changed twice ends at its oldest value: visits going 3, 4, 5 journal
    // 3 then 4, and restoring 4 then 3 leaves 3.
    for (auto it = countJournal_.rbegin(); it != countJournal_.rend(); ++it) {
        auto& slot = it->field == Field::Visits ? visits_ : turns_;
        slot[static_cast<std::size_t>(it->container)] = it->old;
    }
    for (auto it = globalJournal_.rbegin(); it != globalJournal_.rend(); ++it)
        globals_[static_cast<std::size_t>(it->slot)] = std::move(it->old);
    commit();
}

void StoryMemory::commit() {
    countJournal_.clear();
    globalJournal_.clear();
    journalling_ = false;
}

} // namespace story
