#include "game/production/OnProductionSelect.h"

namespace game {

void OnProductionSelect::ResetSelection() {}

NOVELA_REGISTER(OnProductionSelect)

} // namespace game
