/*
 * Turns the board's press count into a caption, checked each frame but written to the label only
 * when something it depends on has changed.
 */
#include "game/scripting/TurnsLeftCaption.h"

#include "engine/scene/Describe.h"
#include "game/scripting/FeelingsControl.h"

namespace game {

engine::Message TurnsLeftCaption::captionFor(int pressesMade) const {
    const int left = FeelingsControl::kPresses - pressesMade;
    // Zero or fewer left gives the closing text, so a count above five never shows a negative
    // number.
    if (left <= 0) return engine::Message::words(doneText);
    return engine::Message::plural("Le queda {0} toque.", "Le quedan {0} toques.", left).with({engine::Message::number(left)});
}

void TurnsLeftCaption::update() {
    if (!board || !label) return;
    // Written only when it changes, so the label keeps what it drew for the frames between.
    if (board->turnsCount == shownPresses_ && doneText == shownDoneText_ && label->text == shownText_) return;
    engine::Message caption = captionFor(board->turnsCount);
    if (label->text != caption.raw()) label->show(std::move(caption));
    shownPresses_ = board->turnsCount;
    shownDoneText_ = doneText;
    // Remembered after the write, so if other code changes the label's text, the next update
    // notices and puts the caption back.
    shownText_ = label->text;
}

void TurnsLeftCaption::describe(engine::Describe<TurnsLeftCaption>& d) {
    d.field("board", &TurnsLeftCaption::board).field("label", &TurnsLeftCaption::label).field("doneText", &TurnsLeftCaption::doneText);
}

NOVELA_REGISTER(TurnsLeftCaption)

} // namespace game
