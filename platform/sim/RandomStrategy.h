#pragma once
#include "platform/sim/Strategy.h"

namespace sim {

/// Any legal move, each with the same chance: a button within reach, reading on while a story
/// waits for one, or waiting while something is due to happen.
class RandomStrategy : public Strategy {
public:
    bool play(GameTable& table, engine::RandomGenerator& random) override;
};

} // namespace sim
