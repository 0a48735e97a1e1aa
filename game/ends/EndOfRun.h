#pragma once
#include "engine/scene/Component.h"

namespace game {

class PlayerVariables;
class RunRecord;
class RunSummary;

/// Lets an ending or failure screen take the whole screen. The stat block shows the screens
/// and the day cycle goes on running beneath them, as it always has; from the frame one comes
/// up, this hides the game under them (`play`: the offices, the phases, the status bar, the
/// dialogue panel and the pause menu), so nothing of what goes on there is seen or heard and
/// nothing there takes a press (the pause button and Escape are gone with it), and shows the
/// run's summary, whose buttons are the only way on.
class EndOfRun : public engine::Component {
    NOVELA_COMPONENT(EndOfRun)
public:
    PlayerVariables* stats = nullptr;
    RunRecord* record = nullptr;
    /// Everything of the game that the end screens cover.
    engine::SceneObject* play = nullptr;
    RunSummary* summary = nullptr;

    /// True once an end screen has taken the screen; it keeps it until the scene is loaded again.
    bool over = false;

    /// A new run: the game scene again, from its tutorial.
    void PlayAgain();

    /// The name its operation is registered under, which the balance simulator looks for among
    /// the buttons' bindings.
    struct OpName {
        static constexpr const char* PlayAgain = "PlayAgain";
    };

    void update() override;
};

} // namespace game
