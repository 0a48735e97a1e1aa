#include "platform/sim/CarefulStrategy.h"
#include "platform/sim/CorruptStrategy.h"
#include "platform/sim/GreedyStrategy.h"
#include "platform/sim/NewcomerStrategy.h"
#include "platform/sim/RandomStrategy.h"
#include "platform/sim/Strategy.h"

namespace sim {

const std::vector<std::string>& strategyNames() {
    static const std::vector<std::string> names{"random", "careful", "corrupt", "greedy", "newcomer"};
    return names;
}

std::vector<std::string> allStrategiesFor(game::GameMode mode) {
    // The newcomer came with Desafío. Clásico's `all` keeps the four it always played, so that
    // its report reads as it did before there were modes and any change in it is a change of
    // Clásico; the newcomer plays Clásico when named.
    if (mode == game::GameMode::Clasico) return {"random", "careful", "corrupt", "greedy"};
    return strategyNames();
}

std::unique_ptr<Strategy> makeStrategy(std::string_view name) {
    if (name == "random") return std::make_unique<RandomStrategy>();
    if (name == "careful") return std::make_unique<CarefulStrategy>();
    if (name == "corrupt") return std::make_unique<CorruptStrategy>();
    if (name == "greedy") return std::make_unique<GreedyStrategy>();
    if (name == "newcomer") return std::make_unique<NewcomerStrategy>();
    return nullptr;
}

} // namespace sim
