#pragma once
#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {

/// Something drawn on the canvas that may catch the pointer: images and text labels. It is only
/// ever a part of one of them, so a scene cannot place one on its own.
class Graphic : public Component {
    NOVELA_COMPONENT(Graphic)
public:
    Color color;
    /// Whether the pointer stops at this graphic (and reaches the button it belongs to).
    bool raycastTarget = true;

protected:
    Graphic() = default;
};

} // namespace engine
