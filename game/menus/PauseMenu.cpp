/*
 * Moves between the closed menu, its main page and its options page by showing and hiding scene
 * objects, and keeps the clock's time scale and the shared flag in step with them. Pause and
 * Resume change both; Options and Back only swap pages, so game time stays stopped between them.
 */
#include "game/menus/PauseMenu.h"

#include "engine/services/Services.h"
#include "engine/time/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Describe.h"
#include "engine/scene/SceneObject.h"

namespace game {

using engine::setShownIfThere;

void PauseMenu::start() {
    services().clock().setTimeScale(1);
    // Written only when it changes: the flag is the process's, and simulated runs side by side
    // on threads start their menus at once, never paused.
    if (GameIsPaused) GameIsPaused = false;
}

void PauseMenu::Pause() {
    setShownIfThere(pauseMenuUI, true);
    services().clock().setTimeScale(0);
    GameIsPaused = true;
}

void PauseMenu::Resume() {
    setShownIfThere(pauseMenuUI, false);
    // Hidden as well because Resume can be called from the options page; with the main page shown
    // again below, the next Pause opens on it.
    setShownIfThere(optionsMenuUI, false);
    services().clock().setTimeScale(1);
    GameIsPaused = false;
    setShownIfThere(paused, true);
}

void PauseMenu::Options() {
    setShownIfThere(optionsMenuUI, true);
    setShownIfThere(paused, false);
}

void PauseMenu::Back() {
    setShownIfThere(optionsMenuUI, false);
    setShownIfThere(paused, true);
}

// From scene 1 this asks for scene 0, the reverse of the step the main menu takes.
void PauseMenu::MainMenu() { services().requestSceneLoad(services().activeSceneIndex() - 1); }

void PauseMenu::QuitGame() {
    log().info("Quitting Game");
    services().requestQuit();
}

void PauseMenu::describe(engine::Describe<PauseMenu>& d) {
    d.staticField("GameIsPaused", &PauseMenu::GameIsPaused)
        .field("pauseMenuUI", &PauseMenu::pauseMenuUI)
        .field("paused", &PauseMenu::paused)
        .field("optionsMenuUI", &PauseMenu::optionsMenuUI);
    d.op("Pause", &PauseMenu::Pause)
        .op("Resume", &PauseMenu::Resume)
        .op("Options", &PauseMenu::Options)
        .op("Back", &PauseMenu::Back)
        .op("MainMenu", &PauseMenu::MainMenu)
        .op("QuitGame", &PauseMenu::QuitGame);
}

NOVELA_REGISTER(PauseMenu)

} // namespace game
