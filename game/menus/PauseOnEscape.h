#pragma once
#include "engine/scene/Component.h"
#include "game/menus/PauseMenu.h"

namespace game {

/// Escape (and Android's back key, which arrives as Escape) works the pause menu without the
/// mouse: it opens the menu while the pause button is on screen, goes back from the options
/// page, and resumes from the main page.
class PauseOnEscape : public engine::Component {
    NOVELA_COMPONENT(PauseOnEscape)
public:
    PauseMenu* pauseMenu = nullptr;
    /// Where the pause button is hidden (the day's results) Escape does not pause either.
    engine::SceneObject* pauseButton = nullptr;

    void update() override;
};

} // namespace game
