#pragma once
#include "engine/scene/Component.h"
#include "game/menus/HowToPlay.h"
#include "game/menus/PauseMenu.h"

namespace game {

/// Escape (and Android's back key, which arrives as Escape) works the pause menu without the
/// mouse: it opens the menu while the pause button is on screen, goes back from the «Cómo se
/// juega» page to the options page and from the options page to the main page, and resumes from
/// the main page.
class PauseOnEscape : public engine::Component {
    NOVELA_COMPONENT(PauseOnEscape)
public:
    PauseMenu* pauseMenu = nullptr;
    /// Where the pause button is hidden (the day's results) Escape does not pause either.
    engine::SceneObject* pauseButton = nullptr;
    /// The options page's «Cómo se juega» page, which Escape closes first.
    HowToPlay* howToPlay = nullptr;

    void update() override;
};

} // namespace game
