/*
 * Turns the two menu buttons into engine requests, finding the game scene by index, not name.
 */
#include "game/menus/MainMenu.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"

namespace game {

void MainMenu::PLayGame() { engine().requestSceneLoad(engine().activeSceneIndex() + 1); }

void MainMenu::QuitGame() {
    engine::Log::info("QUIT");
    engine().requestQuit();
}

NOVELA_REGISTER(MainMenu)

} // namespace game
