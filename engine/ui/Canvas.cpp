/*
 * Registers Canvas with an empty description, as it has no fields to set.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/Describe.h"

namespace engine {
void Canvas::describe(Describe<Canvas>&) {}

NOVELA_REGISTER(Canvas)
}
