/*
 * Numbers the legal moves in a row, buttons first, then reading on, then waiting, and lets one
 * draw pick among them.
 */
#include "platform/sim/RandomStrategy.h"

#include "platform/sim/GameTable.h"

namespace sim {

bool RandomStrategy::play(GameTable& table, engine::RandomGenerator& random) {
    const std::vector<engine::Button*> buttons = table.pressable();
    const bool readOn = table.storyWaitsToGoOn();
    const bool wait = table.somethingWaits();
    const int moves = int(buttons.size()) + (readOn ? 1 : 0) + (wait ? 1 : 0);
    if (moves == 0) return false;
    // With three buttons, a story to read and something due, 0 to 2 press, 3 reads on and 4
    // returns false, leaving the wait to the caller.
    const int pick = random.range(0, moves);
    if (pick < int(buttons.size())) {
        table.press(*buttons[size_t(pick)]);
        return true;
    }
    if (readOn && pick == int(buttons.size())) {
        table.readOn();
        return true;
    }
    return false;
}

} // namespace sim
