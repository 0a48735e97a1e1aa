#pragma once
#include "platform/sim/ScriptedStrategy.h"

namespace sim {

/// A sensible new player: sits through the tutorial, writes one plain genre five times, but on
/// some days takes the corrupt shortcut (two presses of the genre, three corrupt ones, and keeps
/// the corruption options); picks an actor who fits when it notices the words that say so, any
/// of them rather than the best, and otherwise the card with the most stars; deletes the red
/// (negative) options, and the shady ones on a clean day; pays a bill only when it can afford it.
class NewcomerStrategy : public ScriptedStrategy {
public:
    /// In a hundred: the days it takes corruption, and the offers in which it notices who fits.
    static constexpr int kCorruptDays = 10;
    static constexpr int kNoticesFit = 90;

protected:
    Genre scriptPress(int press, engine::RandomGenerator& random) override;
    std::size_t castPick(const std::vector<CastCard>& cards, engine::RandomGenerator& random) override;
    int deletionRank(OptionKind kind) const override;
    bool pays(int cost, int money) const override { return canAfford(cost, money); }

private:
    Genre genre_ = Genre::Romance;
    bool corruptToday_ = false;
};

} // namespace sim
