/*
 * Draws every script press from the corrupt genres and marks only negative options for deletion.
 */
#include "platform/sim/CorruptStrategy.h"

namespace sim {

Genre CorruptStrategy::scriptPress(int, engine::RandomGenerator& random) { return anyCorruptGenre(random); }

int CorruptStrategy::deletionRank(OptionKind kind) const { return kind == OptionKind::Negative ? 0 : kKeeps; }

} // namespace sim
