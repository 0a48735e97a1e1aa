/*
 * Both buttons go through one static function that switches the front end, logs the change and
 * stores it, while update recolours the buttons each frame from what the front end reports, so a
 * switch made elsewhere shows here too.
 */
#include "game/menus/ScreenChoice.h"

#include "engine/core/Log.h"
#include "engine/scene/Describe.h"
#include "engine/services/Services.h"
#include "game/settings/Settings.h"

namespace game {

void ScreenChoice::choose(engine::Services& services, bool fullscreen) {
    services.setFullscreen(fullscreen);
    services.log().info(fullscreen ? "Fullscreen: on" : "Fullscreen: off");
    // A returned text that is not empty is the reason the write failed. The screen has already
    // switched by then, so a failure costs only the memory of the choice, not the choice itself.
    const std::string why =
        changeSettings(services.dataFolder(), [fullscreen](Settings& settings) { settings.fullscreen = fullscreen; });
    if (!why.empty()) services.log().error(why);
}

void ScreenChoice::Window() { choose(services(), false); }

void ScreenChoice::Fullscreen() { choose(services(), true); }

bool ScreenChoice::inFullscreen() const { return services().fullscreen(); }

void ScreenChoice::update() {
    colourChoice(windowButton, fullscreenButton, !services().fullscreen(), chosenColor, otherColor);
}

void ScreenChoice::describe(engine::Describe<ScreenChoice>& d) {
    d.field("windowButton", &ScreenChoice::windowButton)
        .field("fullscreenButton", &ScreenChoice::fullscreenButton)
        .field("chosenColor", &ScreenChoice::chosenColor)
        .field("otherColor", &ScreenChoice::otherColor)
        .property("inFullscreen", &ScreenChoice::inFullscreen);
    d.op("Window", &ScreenChoice::Window).op("Fullscreen", &ScreenChoice::Fullscreen);
}

NOVELA_REGISTER(ScreenChoice)

} // namespace game
