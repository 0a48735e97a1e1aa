#pragma once
#include "engine/scene/Describe.h"

namespace game {

/// The genre board on which the day's script is written: it decides the novela type (0 none, 1 romance, 2 drama, 3 suspense, 4 comedy) and whether the script is corrupt.
/// For now it holds only what the phase controller reads and calls, and does nothing yet:
/// the minigame itself is still to be built.
class FeelingsControl : public engine::Component {
    NOVELA_COMPONENT(FeelingsControl)
public:
    int tipoNovela = 0;
    bool isCorrupted = false;

    /// Clears the board for a new script (not built yet: does nothing).
    void ResetBoard();

    static void describe(engine::Describe<FeelingsControl>& d) {
        d.field("tipoNovela", &FeelingsControl::tipoNovela).field("isCorrupted", &FeelingsControl::isCorrupted);
        d.op("ResetBoard", &FeelingsControl::ResetBoard);
    }
};

} // namespace game
