#include "platform/sim/RandomStrategy.h"
#include "platform/sim/Strategy.h"

namespace sim {

const std::vector<std::string>& strategyNames() {
    static const std::vector<std::string> names{"random"};
    return names;
}

std::unique_ptr<Strategy> makeStrategy(std::string_view name) {
    if (name == "random") return std::make_unique<RandomStrategy>();
    return nullptr;
}

} // namespace sim
