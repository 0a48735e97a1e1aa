#pragma once
#include "platform/sim/ScriptedStrategy.h"

namespace sim {

/// The player the game hopes for: sits through the tutorial, writes clean scripts (one plain
/// genre five times, so the novela type is sure), casts the best actor who fits, deletes the
/// corruption options and then the negative ones, keeps the positive ones, and pays both bills
/// every day.
class CarefulStrategy : public ScriptedStrategy {
protected:
    Genre scriptPress(int press, engine::RandomGenerator& random) override;
    int deletionRank(OptionKind kind) const override;

private:
    Genre genre_ = Genre::Romance;
};

} // namespace sim
