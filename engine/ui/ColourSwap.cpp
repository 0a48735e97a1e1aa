/*
 * Lets a scene write a colour swap as a record of two colours.
 */
#include "engine/ui/ColourSwap.h"

#include "engine/scene/Describe.h"

namespace engine {

void ColourSwap::describe(Describe<ColourSwap>& d) { d.field("from", &ColourSwap::from).field("to", &ColourSwap::to); }

NOVELA_REGISTER_RECORD(ColourSwap)

} // namespace engine
