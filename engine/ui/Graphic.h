#pragma once
#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {

/// Something drawn on the canvas that may catch the pointer: images and text labels.
class Graphic : public Component {
public:
    Color color;
    /// Whether the pointer stops at this graphic (and reaches the button it belongs to).
    bool raycastTarget = true;

    Graphic* asGraphic() final { return this; }
};

} // namespace engine
