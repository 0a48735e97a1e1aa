#include "engine/audio/ClickSound.h"

#include "engine/Engine.h"

namespace engine {

void ClickSound::onEnable() {
    engine().ui().setClickObserver([this](Button&) { engine().audio().playEffect(clip); });
}

void ClickSound::onDisable() { engine().ui().setClickObserver(nullptr); }

NOVELA_REGISTER(ClickSound)

} // namespace engine
