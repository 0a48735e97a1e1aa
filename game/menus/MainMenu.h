#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

/// The main menu's buttons: the way to play (Clásico or Desafío), play (the scene after this one
/// in build order) and quit. The mode chosen is the engine's (ChosenMode), so it holds for every
/// game started until another is chosen.
class MainMenu : public engine::Component {
    NOVELA_COMPONENT(MainMenu)
public:
    /// The picture of each mode's button, in the order of kModes; the chosen one is lit.
    std::vector<engine::Image*> modeButtons;
    /// The line that says what the chosen mode is.
    engine::Text* modeNote = nullptr;

    /// Loads the scene one above this one in build order: the game.
    void PLayGame();
    /// Asks the app to quit.
    void QuitGame();
    /// Chooses the mode the next game plays by its word ("clasico", "desafio"); any other word
    /// is logged and changes nothing.
    void ChooseMode(const std::string& word);

    /// Lights the mode chosen before, if the menu is shown again.
    void start() override;

private:
    void showChoice();
};

} // namespace game
