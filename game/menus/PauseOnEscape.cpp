#include "game/menus/PauseOnEscape.h"

#include "engine/services/Services.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"

namespace game {
namespace {

bool visible(const engine::SceneObject* o) { return o && o->visible(); }

} // namespace

void PauseOnEscape::update() {
    if (!pauseMenu || !services().input().keyDown("escape")) return;
    if (!visible(pauseMenu->pauseMenuUI)) {
        if (visible(pauseButton)) pauseMenu->Pause();
    } else if (visible(pauseMenu->optionsMenuUI)) {
        pauseMenu->Back();
    } else {
        pauseMenu->Resume();
    }
}

NOVELA_REGISTER(PauseOnEscape)

} // namespace game
