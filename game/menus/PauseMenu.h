#pragma once
#include "engine/scene/Component.h"

namespace game {

/// The game scene's pause menu: a main page (resume, options, main menu, quit) and an options
/// page. While it is open the time scale is 0, so whatever counts game time stands still; the
/// day cycle's waits count real time and go on.
class PauseMenu : public engine::Component {
    NOVELA_COMPONENT(PauseMenu)
public:
    /// True while the menu holds the game paused. Shared by the whole process, so it outlives
    /// the scene that set it.
    static inline bool GameIsPaused = false;

    engine::SceneObject* pauseMenuUI = nullptr;
    engine::SceneObject* paused = nullptr;
    engine::SceneObject* optionsMenuUI = nullptr;

    /// Opens the menu on whichever page was left shown and stops game time.
    void Pause();
    /// Closes the menu from either page, runs game time again and readies the main page.
    void Resume();
    /// From the main page to the options page.
    void Options();
    /// From the options page to the main page.
    void Back();
    /// Loads the scene one below this one in build order: the main menu. Leaves the time scale
    /// and the flag alone; the next game's start puts them right.
    void MainMenu();
    /// Asks the app to quit.
    void QuitGame();

    /// A game left paused through the main menu would otherwise start frozen, so every start of
    /// the game scene runs game time and clears the flag.
    void start() override;
};

} // namespace game
