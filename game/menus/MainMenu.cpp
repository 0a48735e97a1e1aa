/*
 * Runs the main menu: it keeps the chosen mode in the services' carried ChosenMode and moves on to
 * the next scene or quits. The buttons and the note are always redrawn from that carried value, so
 * the picture cannot drift from the choice.
 */
#include "game/menus/MainMenu.h"

#include "engine/core/Log.h"
#include "engine/scene/Describe.h"
#include "engine/services/Services.h"
#include "game/rules/GameMode.h"

namespace game {
namespace {

// The chosen mode's button in the menu's pink, the other dimmed to the backdrop's plum.
const engine::Color kChosen{0.859f, 0.243f, 0.478f, 1};
const engine::Color kNotChosen{0.42f, 0.29f, 0.54f, 1};

} // namespace

// With the menu at index 0 this asks for scene 1, so the build order must keep the game right
// after the menu.
void MainMenu::PLayGame() { services().requestSceneLoad(services().activeSceneIndex() + 1); }

void MainMenu::QuitGame() {
    log().info("QUIT");
    services().requestQuit();
}

void MainMenu::ChooseMode(const std::string& word) {
    const std::optional<GameMode> mode = modeNamed(word);
    if (!mode) {
        log().info("No such mode: " + word + " (" + modeWords() + ")");
        return;
    }
    // Stored before showChoice, which reads the mode back from here.
    services().carried<ChosenMode>().mode = *mode;
    log().info("Modo: " + word);
    showChoice();
}

void MainMenu::start() { showChoice(); }

void MainMenu::showChoice() {
    const GameMode chosen = services().carried<ChosenMode>().mode;
    // Stops at the shorter of the two lists: three buttons against two modes would end after k =
    // 1, leaving the third untouched. Null entries are skipped but still hold their place.
    for (std::size_t k = 0; k < modeButtons.size() && k < std::size(kModes); ++k)
        if (modeButtons[k]) modeButtons[k]->color = kModes[k].mode == chosen ? kChosen : kNotChosen;
    if (modeNote) modeNote->text = std::string(entryOf(chosen).summary);
}

void MainMenu::describe(engine::Describe<MainMenu>& d) {
    d.field("modeButtons", &MainMenu::modeButtons).field("modeNote", &MainMenu::modeNote);
    d.op("PLayGame", &MainMenu::PLayGame).op("QuitGame", &MainMenu::QuitGame).op("ChooseMode", &MainMenu::ChooseMode);
}

NOVELA_REGISTER(MainMenu)

} // namespace game
