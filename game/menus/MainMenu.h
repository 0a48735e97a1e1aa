#pragma once
#include "engine/scene/Component.h"

namespace game {

/// The main menu's buttons: play (the scene after this one in build order) and quit.
class MainMenu : public engine::Component {
    NOVELA_COMPONENT(MainMenu)
public:
    /// Loads the scene one above this one in build order: the game.
    void PLayGame();
    /// Asks the app to quit.
    void QuitGame();
};

} // namespace game
