#pragma once
#include "platform/sim/ScriptedStrategy.h"

namespace sim {

/// The player who wants the best figures today: skips the tutorial, writes a script that
/// settles the novela type with two presses of one genre and spends the other three on the
/// corrupt buttons, so that the two corruption options (+10 each) are drawn too; casts the best
/// fitting actor; deletes only the negative options; and pays a bill only when the money
/// stays above nothing after it.
class GreedyStrategy : public ScriptedStrategy {
protected:
    bool playsTutorial() const override { return false; }
    Genre scriptPress(int press, engine::RandomGenerator& random) override;
    int deletionRank(OptionKind kind) const override;
    bool pays(int cost, int money) const override { return canAfford(cost, money); }

private:
    Genre genre_ = Genre::Romance;
};

} // namespace sim
