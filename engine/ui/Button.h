#pragma once
#include <functional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/ClickBinding.h"
#include "engine/ui/Image.h"

namespace engine {

/// A button: a click (press and release on it) runs the handlers bound in the scene, then those
/// added at run time, each in the order added. Its picture is tinted by its state.
class Button : public Component {
    NOVELA_COMPONENT(Button)
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool interactable = true;
    std::vector<ClickBinding> onClick;
    /// The image that the state tints; the image on the same object when the scene sets none.
    Image* targetGraphic = nullptr;
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.92f, 0.92f, 0.92f, 1};
    Color pressedColor{0.75f, 0.75f, 0.75f, 1};
    Color disabledColor{0.6f, 0.6f, 0.6f, 0.5f};

    /// Adds a handler that runs on every click after the earlier ones.
    void addListener(std::function<void()> handler) { listeners_.push_back(std::move(handler)); }
    /// Runs every handler once, as a click does.
    void click();
    /// The tint for a state.
    const Color& tintFor(State state) const;

    void awake() override;

private:
    std::vector<std::function<void()>> listeners_;
};

} // namespace engine
