#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

namespace engine {

/// Hands the pointer that lands on this object's graphics to another button, as if it had
/// landed on that button: a caption drawn apart from its picture (above a character walking
/// between them, say) presses, highlights and disables with the picture's own button. The
/// caption is no button of its own, so whatever counts the scene's buttons counts one.
class PressRelay : public Component {
    NOVELA_COMPONENT(PressRelay)
public:
    /// The button that a press here reaches while it is shown (while it is hidden, nothing);
    /// none lets the press go on to the buttons above.
    Button* button = nullptr;
};

} // namespace engine
