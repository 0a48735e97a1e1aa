#pragma once
#include "engine/i18n/Marks.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace game {

class FeelingsControl;

/// The line beside the genre board's turn count that tells a new player how many presses are
/// left and, once the board locks, what to press next.
class TurnsLeftCaption : public engine::Component {
    NOVELA_COMPONENT(TurnsLeftCaption)
public:
    FeelingsControl* board = nullptr;
    engine::Text* label = nullptr;
    /// Shown once all five presses are made.
    std::string doneText = N_("¡Listo! Ya puede escribir.");

    /// The caption for a number of presses made.
    engine::Message captionFor(int pressesMade) const;

    void update() override;

private:
    // What the caption on the label was made from, and the label's text then: while all three
    // hold, a frame has nothing to write and makes no caption.
    int shownPresses_ = -1;
    std::string shownDoneText_;
    std::string shownText_;
};

} // namespace game
