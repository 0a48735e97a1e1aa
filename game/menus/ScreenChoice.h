#pragma once
#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "game/menus/ChoiceColours.h"

namespace engine {
class Services;
}

namespace game {

/// The options page's screen row: the game in a window or filling the screen. A choice is asked
/// of the front end at once and kept in the settings file, so the next start opens the same way;
/// F11 in the window makes the same choice. The button of the way in force is drawn in
/// `chosenColor`, the other in `otherColor`.
class ScreenChoice : public engine::Component {
    NOVELA_COMPONENT(ScreenChoice)
public:
    engine::Image* windowButton = nullptr;
    engine::Image* fullscreenButton = nullptr;
    engine::Color chosenColor = kChosenColour;
    engine::Color otherColor = kOtherColour;

    /// The game in a window, now and at the next start.
    void Window();
    /// The game filling the screen, now and at the next start.
    void Fullscreen();
    /// Whether the game fills the screen.
    bool inFullscreen() const;

    /// What both the buttons and F11 do: asks SERVICES' front end for the screen or a window, says
    /// so in the log and keeps it in the settings file (a file that cannot be written is a line).
    static void choose(engine::Services& services, bool fullscreen);

    void update() override;
};

} // namespace game
