#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace game {

/// The main menu's "Continuar", on its button: shown only while there is a save, it starts the
/// game at the start of the saved day with the saved figures. A save that cannot be read says
/// so on `message` and the menu stays. When it shows, `layout` plays `layoutState`, which makes
/// room for it beside "Jugar".
class ContinueButton : public engine::Component {
    NOVELA_COMPONENT(ContinueButton)
public:
    engine::Text* message = nullptr;
    engine::Animator* layout = nullptr;
    std::string layoutState = "withSave";

    /// Starts the game scene (the next one in build order) at the saved day.
    void Continue();

    /// Shows the button when a save exists, hides it otherwise.
    void start() override;
};

} // namespace game
