#pragma once
#include "platform/sim/ScriptedStrategy.h"

namespace sim {

/// The player who takes every shady offer: writes every script on the two corrupt buttons alone
/// (the novela type is then left to the board), keeps the corruption options and deletes the
/// negative ones, and otherwise plays as the careful player does: best fitting actor, both
/// bills paid. Set beside the careful player it shows what corruption costs and brings.
class CorruptStrategy : public ScriptedStrategy {
protected:
    Genre scriptPress(int press, engine::RandomGenerator& random) override;
    int deletionRank(OptionKind kind) const override;
};

} // namespace sim
