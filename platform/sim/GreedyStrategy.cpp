#include "platform/sim/GreedyStrategy.h"

namespace sim {

Genre GreedyStrategy::scriptPress(int press, engine::RandomGenerator& random) {
    if (press == 0) genre_ = anyPlainGenre(random);
    // The first four presses decide the type: two of one genre and none twice elsewhere settle it.
    return press < 2 ? genre_ : anyCorruptGenre(random);
}

int GreedyStrategy::deletionRank(OptionKind kind) const { return kind == OptionKind::Negative ? 0 : kKeeps; }


} // namespace sim
