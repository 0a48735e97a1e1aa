#include "game/menus/MainMenu.h"

#include "engine/services/Services.h"
#include "engine/core/Log.h"
#include "engine/scene/Describe.h"

namespace game {

void MainMenu::PLayGame() { services().requestSceneLoad(services().activeSceneIndex() + 1); }

void MainMenu::QuitGame() {
    log().info("QUIT");
    services().requestQuit();
}

void MainMenu::describe(engine::Describe<MainMenu>& d) {
    d.op("PLayGame", &MainMenu::PLayGame).op("QuitGame", &MainMenu::QuitGame);
}

NOVELA_REGISTER(MainMenu)

} // namespace game
