#include "game/daycycle/CountingFigure.h"

namespace game {

NOVELA_REGISTER_RECORD(CountingFigure)

} // namespace game
