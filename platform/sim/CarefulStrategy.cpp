/*
 * Remembers the genre drawn at press 0 for later presses, and ranks corruption before negative
 * options for deletion, with anything else kept.
 */
#include "platform/sim/CarefulStrategy.h"

namespace sim {

Genre CarefulStrategy::scriptPress(int press, engine::RandomGenerator& random) {
    if (press == 0) genre_ = anyPlainGenre(random);
    return genre_;
}

int CarefulStrategy::deletionRank(OptionKind kind) const {
    switch (kind) {
    case OptionKind::Corruption: return 0;
    case OptionKind::Negative: return 1;
    case OptionKind::Positive: return kKeeps;
    }
    return kKeeps;
}

} // namespace sim
