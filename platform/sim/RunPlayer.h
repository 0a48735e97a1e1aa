#pragma once
#include <cstdint>

#include "platform/sim/RunResult.h"

namespace sim {

class GameTable;

/// Plays whole runs at one table: the strategy moves, or the table waits, until an ending or a
/// failure screen shows.
class RunPlayer {
public:
    /// Moves after which a run that has reached neither counts as stuck.
    static constexpr int kMoveLimit = 20000;

    explicit RunPlayer(GameTable& table) : table_(table) {}

    /// Plays run `run` of strategy `strategy` (an index into strategyNames()) on its seed.
    RunResult play(int strategy, int run, std::uint64_t seed);

private:
    GameTable& table_;
};

} // namespace sim
