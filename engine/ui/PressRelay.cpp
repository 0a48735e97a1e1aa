/*
 * Exposes the relay's button to scenes; EventSystem follows it when finding a press's button.
 */
#include "engine/ui/PressRelay.h"

#include "engine/scene/Describe.h"

namespace engine {

void PressRelay::describe(Describe<PressRelay>& d) {
    d.field("button", &PressRelay::button);
}

NOVELA_REGISTER(PressRelay)

} // namespace engine
