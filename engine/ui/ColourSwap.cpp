#include "engine/ui/ColourSwap.h"

namespace engine {
NOVELA_REGISTER_RECORD(ColourSwap)
}
