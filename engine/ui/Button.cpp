/*
 * Gives a button its default graphic, runs its click handlers and picks its tint for a state.
 * EventSystem decides when a click has happened and calls click(); its stateOf yields the State
 * that tintFor turns into a colour.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace engine {

void Button::awake() {
    if (!targetGraphic) targetGraphic = object().getComponent<Image>();
}

void Button::click() {
    // Handlers may hide this button or add listeners; walk what was there when the click came.
    const auto bound = onClick;
    // Iterating listeners_ itself would be unsafe: an addListener call inside a handler may
    // reallocate the vector under the loop. A listener added that way first runs at the next
    // click.
    const auto added = listeners_;
    for (auto& binding : bound) binding.invoke();
    for (auto& handler : added) handler();
}

const Color& Button::tintFor(State state) const {
    switch (state) {
    case State::Highlighted: return highlightedColor;
    case State::Pressed: return pressedColor;
    case State::Disabled: return disabledColor;
    case State::Normal: break;
    }
    return normalColor;
}

void Button::describe(Describe<Button>& d) {
    d.field("interactable", &Button::interactable)
        .field("onClick", &Button::onClick)
        .field("targetGraphic", &Button::targetGraphic)
        .field("normalColor", &Button::normalColor)
        .field("highlightedColor", &Button::highlightedColor)
        .field("pressedColor", &Button::pressedColor)
        .field("disabledColor", &Button::disabledColor);
    d.op("Click", &Button::click);
}

NOVELA_REGISTER(Button)

} // namespace engine
