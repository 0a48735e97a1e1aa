#pragma once
#include "engine/scene/Describe.h"

namespace game {

/// The production option draw: the day's options dealt onto the production board.
/// For now it holds only what the phase controller reads and calls, and does nothing yet:
/// the minigame itself is still to be built.
class ShowOptions : public engine::Component {
    NOVELA_COMPONENT(ShowOptions)
public:
    /// Draws the day's options onto the board (not built yet: does nothing).
    void ChangeImage();
    /// Shows or hides the corruption selectors (not built yet: does nothing).
    void PrepareOptions();

    static void describe(engine::Describe<ShowOptions>& d) {
        d.op("ChangeImage", &ShowOptions::ChangeImage).op("PrepareOptions", &ShowOptions::PrepareOptions);
    }
};

} // namespace game
