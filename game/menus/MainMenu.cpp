#include "game/menus/MainMenu.h"

#include "engine/services/Services.h"
#include "engine/core/Log.h"

namespace game {

void MainMenu::PLayGame() { services().requestSceneLoad(services().activeSceneIndex() + 1); }

void MainMenu::QuitGame() {
    log().info("QUIT");
    services().requestQuit();
}

NOVELA_REGISTER(MainMenu)

} // namespace game
