#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace game {

class PlayerVariables;

/// The status bar's name of the way the run plays ("Clásico", "Desafío"), kept right should the
/// run's mode change.
class ModeLabel : public engine::Component {
    NOVELA_COMPONENT(ModeLabel)
public:
    /// The label written; the one on this object unless the scene names another.
    engine::Text* label = nullptr;
    /// The run's stat block, found by the name "PlayerVariables" when the scene starts.
    PlayerVariables* playerVariables = nullptr;

    void start() override;
    void update() override;

private:
    const void* shown_ = nullptr; // the mode entry on the label, so it is written only on a change
};

} // namespace game
