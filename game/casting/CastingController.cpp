#include "game/casting/CastingController.h"

namespace game {
NOVELA_REGISTER(CastingController)
}
