/*
 * Sets a label's own defaults over those of Graphic and registers Text.
 */
#include "engine/ui/Text.h"

namespace engine {

Text::Text() {
    color = {0.1f, 0.1f, 0.1f, 1};
    raycastTarget = false;
}

NOVELA_REGISTER(Text)

} // namespace engine
