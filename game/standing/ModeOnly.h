#pragma once
#include "engine/scene/Component.h"
#include "game/rules/GameMode.h"

namespace game {

/// Keeps its object only in the runs of one mode: where the scene tells a rule that the modes
/// differ in, it holds one object per mode (the results card's note) and each shows in its own.
/// Decided when the object first shows; a save is continued by loading the scene afresh.
class ModeOnly : public engine::Component {
    NOVELA_COMPONENT(ModeOnly)
public:
    /// The mode the object belongs to.
    GameMode mode = GameMode::Clasico;

    /// Hides the object in a run of another mode.
    void start() override;
};

} // namespace game
