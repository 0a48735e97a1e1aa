/*
 * Runs an endless routine from start that shows the count, waits one second of game time and adds
 * one.
 */
#include "game/sandbox/SandboxClock.h"

#include "engine/core/NumberText.h"
#include "engine/scene/Describe.h"

namespace game {

void SandboxClock::start() { startRoutine(tick()); }

engine::Routine SandboxClock::tick() {
    for (;;) {
        // Shown before the wait, so the label carries the starting count at once.
        engine::showIfThere(label, engine::Message::words("Segundos: ") + engine::Message::number(seconds));
        co_await engine::waitGameSeconds(1);
        ++seconds;
    }
}

void SandboxClock::describe(engine::Describe<SandboxClock>& d) {
    d.field("seconds", &SandboxClock::seconds).field("label", &SandboxClock::label);
}

NOVELA_REGISTER(SandboxClock)

} // namespace game
