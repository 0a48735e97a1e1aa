#pragma once
#include "engine/scene/Describe.h"

namespace game {

/// The production board's deletion buttons and their count.
/// For now it holds only what the phase controller reads and calls, and does nothing yet:
/// the minigame itself is still to be built.
class OnProductionSelect : public engine::Component {
    NOVELA_COMPONENT(OnProductionSelect)
public:
    /// Resets the deletions for a new production (not built yet: does nothing).
    void ResetSelection();

    static void describe(engine::Describe<OnProductionSelect>& d) {
        d.op("ResetSelection", &OnProductionSelect::ResetSelection);
    }
};

} // namespace game
