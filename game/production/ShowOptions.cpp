#include "game/production/ShowOptions.h"

namespace game {

void ShowOptions::ChangeImage() {}
void ShowOptions::PrepareOptions() {}

NOVELA_REGISTER(ShowOptions)

} // namespace game
