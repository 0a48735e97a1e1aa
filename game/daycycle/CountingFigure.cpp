/*
 * Exposes a counting figure's two labels by name, so the record can be filled from outside.
 */
#include "game/daycycle/CountingFigure.h"

#include "engine/scene/Describe.h"

namespace game {

void CountingFigure::describe(engine::Describe<CountingFigure>& d) {
    d.field("figure", &CountingFigure::figure).field("counter", &CountingFigure::counter);
}

NOVELA_REGISTER_RECORD(CountingFigure)

} // namespace game
