/*
 * Counts presses and rewrites the label after each change. Increment and Reset both end in show,
 * which start also calls so the label is right before the first press.
 */
#include "game/sandbox/SandboxCounter.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/scene/Describe.h"

namespace game {

void SandboxCounter::start() { show(); }

void SandboxCounter::Increment() {
    ++count;
    log().info("Counter: " + engine::numberText(count));
    show();
}

void SandboxCounter::Reset() {
    count = 0;
    show();
}

// Code that changes count must call this, since no update refreshes the label.
void SandboxCounter::show() {
    engine::showIfThere(label, engine::Message::words("Clics: ") + engine::Message::number(count));
}

void SandboxCounter::describe(engine::Describe<SandboxCounter>& d) {
    d.field("count", &SandboxCounter::count).field("label", &SandboxCounter::label);
    d.op("Increment", &SandboxCounter::Increment).op("Reset", &SandboxCounter::Reset);
}

NOVELA_REGISTER(SandboxCounter)

} // namespace game
