#include "game/sandbox/SandboxCounter.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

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

void SandboxCounter::show() {
    engine::showIfThere(label, engine::Message::words("Clics: ") + engine::Message::number(count));
}

NOVELA_REGISTER(SandboxCounter)

} // namespace game
