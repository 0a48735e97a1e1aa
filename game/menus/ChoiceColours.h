#pragma once
#include "engine/core/Color.h"
#include "engine/ui/Image.h"

namespace game {

/// The options page's rows of two buttons (the language, the screen) show which one is in force:
/// that one teal, the other grey.
inline constexpr engine::Color kChosenColour{0.145f, 0.627f, 0.580f, 1};
inline constexpr engine::Color kOtherColour{0.604f, 0.545f, 0.486f, 1};

/// Colours a row's two buttons, FIRST and SECOND, as in force or not; either may be missing.
inline void colourChoice(engine::Image* first, engine::Image* second, bool firstInForce, const engine::Color& chosen,
                         const engine::Color& other) {
    if (first) first->color = firstInForce ? chosen : other;
    if (second) second->color = firstInForce ? other : chosen;
}

} // namespace game
