#include "game/scripting/CorruptStamp.h"

#include "engine/scene/Describe.h"
#include "game/scripting/FeelingsControl.h"

namespace game {

bool CorruptStamp::stamps(const FeelingsControl& board) {
    // The presses that make the script corrupt when it is written.
    return board.turnsCount >= FeelingsControl::kPresses && (board.evilCount > 0 || board.trueEvilCount > 0);
}

void CorruptStamp::update() {
    if (board && stamp) stamp->setShown(stamps(*board));
}

void CorruptStamp::describe(engine::Describe<CorruptStamp>& d) {
    d.field("board", &CorruptStamp::board).field("stamp", &CorruptStamp::stamp);
}

NOVELA_REGISTER(CorruptStamp)

} // namespace game
