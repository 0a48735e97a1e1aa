/*
 * Rewrites the label on every update from the board's turnsCount, so it follows presses and resets
 * without being told.
 */
#include "game/scripting/TurnsLeftCaption.h"

#include "engine/core/NumberText.h"
#include "game/scripting/FeelingsControl.h"

namespace game {

std::string TurnsLeftCaption::captionFor(int pressesMade) const {
    // 2 presses made leave 3, 4 leave 1 with its singular wording, and 5 or more give doneText.
    const int left = FeelingsControl::kPresses - pressesMade;
    if (left <= 0) return doneText;
    if (left == 1) return "Te queda 1 toque.";
    return "Te quedan " + engine::numberText(left) + " toques.";
}

void TurnsLeftCaption::update() {
    if (board && label) label->text = captionFor(board->turnsCount);
}

void TurnsLeftCaption::describe(engine::Describe<TurnsLeftCaption>& d) {
    d.field("board", &TurnsLeftCaption::board).field("label", &TurnsLeftCaption::label).field("doneText", &TurnsLeftCaption::doneText);
}

NOVELA_REGISTER(TurnsLeftCaption)

} // namespace game
