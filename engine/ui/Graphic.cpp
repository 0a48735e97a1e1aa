/*
 * Describes the fields that Image and Text take over through base<Graphic>().
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Describe.h"

namespace engine {

void Graphic::describe(Describe<Graphic>& d) {
    d.field("color", &Graphic::color).field("raycastTarget", &Graphic::raycastTarget);
}

NOVELA_REGISTER(Graphic)

} // namespace engine
