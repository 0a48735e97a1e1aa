/*
 * Pauses by setting the engine clock's time scale to 0 and resumes by setting it back to 1, with
 * GameIsPaused changed alongside. Options and Back only swap panels, leaving time stopped.
 */
#include "game/menus/PauseMenu.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace game {

using engine::setShownIfThere;

void PauseMenu::start() {
    engine().clock().setTimeScale(1);
    GameIsPaused = false;
}

void PauseMenu::Pause() {
    setShownIfThere(pauseMenuUI, true);
    engine().clock().setTimeScale(0);
    GameIsPaused = true;
}

void PauseMenu::Resume() {
    setShownIfThere(pauseMenuUI, false);
    setShownIfThere(optionsMenuUI, false);
    engine().clock().setTimeScale(1);
    GameIsPaused = false;
    // Options hides this panel and Pause does not show it, so resuming from the options must
    // restore it for the next pause.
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

void PauseMenu::MainMenu() { engine().requestSceneLoad(engine().activeSceneIndex() - 1); }

void PauseMenu::QuitGame() {
    engine::Log::info("Quitting Game");
    engine().requestQuit();
}

NOVELA_REGISTER(PauseMenu)

} // namespace game
