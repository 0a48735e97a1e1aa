#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "game/rules/GameMode.h"

namespace sim {

class GameTable;

/// A scripted player. Each run gets a fresh one, so a strategy may remember what it did within
/// the run (as a player would), never across runs.
class Strategy {
public:
    virtual ~Strategy() = default;
    /// Makes one move at the table — a press, or reading a story on — and says so; false when it chooses to
    /// wait (or has nothing to do), and the run then waits for the next routine that is due.
    virtual bool play(GameTable& table, engine::RandomGenerator& random) = 0;
};

/// The strategies by name, in the order the report lists them.
const std::vector<std::string>& strategyNames();
/// The strategies that `--strategy all` plays in MODE.
std::vector<std::string> allStrategiesFor(game::GameMode mode);
/// A fresh strategy of that name, or null when there is none.
std::unique_ptr<Strategy> makeStrategy(std::string_view name);

} // namespace sim
