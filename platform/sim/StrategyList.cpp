/*
 * Turns strategy names into fresh player objects, matching the name exactly; a name's place in the
 * list is also the number that a run result carries.
 */
#include "platform/sim/CarefulStrategy.h"
#include "platform/sim/CorruptStrategy.h"
#include "platform/sim/GreedyStrategy.h"
#include "platform/sim/RandomStrategy.h"
#include "platform/sim/Strategy.h"

namespace sim {

const std::vector<std::string>& strategyNames() {
    static const std::vector<std::string> names{"random", "careful", "corrupt", "greedy"};
    return names;
}

// A name added to the list above needs its branch here too, or it gives null.
std::unique_ptr<Strategy> makeStrategy(std::string_view name) {
    if (name == "random") return std::make_unique<RandomStrategy>();
    if (name == "careful") return std::make_unique<CarefulStrategy>();
    if (name == "corrupt") return std::make_unique<CorruptStrategy>();
    if (name == "greedy") return std::make_unique<GreedyStrategy>();
    return nullptr;
}

} // namespace sim
