#pragma once
#include <memory>

#include "engine/assets/Picture.h"
#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A picture, or a plain colour when it has none, filling its rectangle.
class Image : public Graphic {
    NOVELA_COMPONENT(Image)
public:
    std::shared_ptr<Picture> sprite;
    /// Keep the picture's proportions inside the rectangle instead of stretching it.
    bool preserveAspect = false;
};

} // namespace engine
