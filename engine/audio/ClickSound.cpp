/*
 * Registers a click observer while enabled, which plays the clip through Audio.
 */
#include "engine/audio/ClickSound.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Describe.h"
#include "engine/services/Services.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void ClickSound::onEnable() {
    // The observer holds this component, so onDisable must remove it; the clip is read at each
    // click.
    services().ui().setClickObserver([this](Button&) { services().audio().playEffect(clip); });
}

void ClickSound::onDisable() { services().ui().setClickObserver(nullptr); }

void ClickSound::describe(Describe<ClickSound>& d) { d.field("clip", &ClickSound::clip); }

NOVELA_REGISTER(ClickSound)

} // namespace engine
