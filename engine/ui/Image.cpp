/*
 * Registers the Image component, whose fields and description sit in its header.
 */
#include "engine/ui/Image.h"

namespace engine {
NOVELA_REGISTER(Image)
}
