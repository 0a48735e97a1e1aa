#include "engine/ui/PressRelay.h"

namespace engine {

NOVELA_REGISTER(PressRelay)

} // namespace engine
