#include "game/scripting/FeelingsControl.h"

namespace game {

void FeelingsControl::ResetBoard() {}

NOVELA_REGISTER(FeelingsControl)

} // namespace game
