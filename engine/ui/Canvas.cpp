/*
 * Holds only the registration of Canvas, whose describe adds no fields.
 */
#include "engine/ui/Canvas.h"

namespace engine {
NOVELA_REGISTER(Canvas)
}
