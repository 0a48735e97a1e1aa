/*
 * Plays each day on two choices drawn at the first script press: a plain genre, and whether the
 * day is corrupt. Later presses and the deletion ranks read them back, so press 0 must come before
 * both.
 */
#include "platform/sim/NewcomerStrategy.h"

namespace sim {

Genre NewcomerStrategy::scriptPress(int press, engine::RandomGenerator& random) {
    if (press == 0) {
        genre_ = anyPlainGenre(random);
        corruptToday_ = random.range(0, 100) < kCorruptDays;
    }
    // Two presses of one genre settle the type; the corrupt ones after them draw the shady options.
    return corruptToday_ && press >= 2 ? anyCorruptGenre(random) : genre_;
}

std::size_t NewcomerStrategy::castPick(const std::vector<CastCard>& cards, engine::RandomGenerator& random) {
    // Draws 0 to 89 hand the choice to the base pick; 90 to 99 go by quality alone, where the
    // first of equal cards wins: 2, 4, 4 gives index 1.
    if (random.range(0, 100) < kNoticesFit) return ScriptedStrategy::castPick(cards, random);
    std::size_t starred = 0;
    for (std::size_t k = 0; k < cards.size(); ++k)
        if (cards[k].quality > cards[starred].quality) starred = k;
    return starred;
}

int NewcomerStrategy::deletionRank(OptionKind kind) const {
    switch (kind) {
    case OptionKind::Negative: return 0;
    case OptionKind::Corruption: return corruptToday_ ? kKeeps : 1;
    case OptionKind::Positive: return kKeeps;
    }
    return kKeeps;
}

} // namespace sim
