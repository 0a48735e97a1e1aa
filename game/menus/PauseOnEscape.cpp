/*
 * Turns Escape into a single step back through the pause menu, judging where the player is from
 * what is visible.
 */
#include "game/menus/PauseOnEscape.h"

#include "engine/input/Input.h"
#include "engine/scene/Describe.h"
#include "engine/services/Services.h"
#include "engine/scene/SceneObject.h"

namespace game {
namespace {

bool visible(const engine::SceneObject* o) { return o && o->visible(); }

} // namespace

void PauseOnEscape::update() {
    // The checks run from the innermost page outwards: with «Cómo se juega» open, three presses
    // close it, return to the main page, then resume. Testing the options page first would skip
    // over the page lying on it.
    if (!pauseMenu || !services().input().keyDown("escape")) return;
    if (!visible(pauseMenu->pauseMenuUI)) {
        // A missing pause button counts as hidden, so Escape then opens nothing.
        if (visible(pauseButton)) pauseMenu->Pause();
    } else if (howToPlay && howToPlay->isOpen()) {
        howToPlay->Close();
    } else if (visible(pauseMenu->optionsMenuUI)) {
        pauseMenu->Back();
    } else {
        pauseMenu->Resume();
    }
}

void PauseOnEscape::describe(engine::Describe<PauseOnEscape>& d) {
    d.field("pauseMenu", &PauseOnEscape::pauseMenu).field("pauseButton", &PauseOnEscape::pauseButton)
        .field("howToPlay", &PauseOnEscape::howToPlay);
}

NOVELA_REGISTER(PauseOnEscape)

} // namespace game
