/*
 * Describes an image's scene fields; base<Graphic>() comes first, adding the colour and pointer
 * settings shared with text labels.
 */
#include "engine/ui/Image.h"

#include "engine/scene/Describe.h"

namespace engine {

void Image::describe(Describe<Image>& d) {
    d.base<Graphic>().field("sprite", &Image::sprite).field("preserveAspect", &Image::preserveAspect)
        .field("bleed", &Image::bleed).field("fixedEnds", &Image::fixedEnds)
        .field("recolor", &Image::recolor);
}

NOVELA_REGISTER(Image)

} // namespace engine
