#include "game/production/OptionCaption.h"

namespace game {

NOVELA_REGISTER_RECORD(OptionCaption)

} // namespace game
