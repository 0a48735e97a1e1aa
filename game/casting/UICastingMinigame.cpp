#include "game/casting/UICastingMinigame.h"

namespace game {

void UICastingMinigame::CastMinigameStart() {}

NOVELA_REGISTER(UICastingMinigame)

} // namespace game
