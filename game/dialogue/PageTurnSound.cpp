/*
 * Subscribes once, on awake, to the dialogue runner beside it, and plays the clip named at the
 * time of each call.
 */
#include "game/dialogue/PageTurnSound.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Describe.h"
#include "engine/services/Services.h"
#include "engine/core/Log.h"
#include "game/dialogue/dialogue_manager.h"

namespace game {

// The runner skips its listeners for a story's opening line, so a story of five lines turns four
// pages.
void PageTurnSound::awake() {
    auto* runner = object().getComponent<dialogue_manager>();
    if (!runner) {
        log().info("PageTurnSound on " + object().name() + " has no dialogue_manager beside it; it stays silent");
        return;
    }
    // Both live on this object, so the runner never outlives the listener.
    runner->onLineMovedOn([this] { services().audio().playEffect(clip); });
}

void PageTurnSound::describe(engine::Describe<PageTurnSound>& d) { d.field("clip", &PageTurnSound::clip); }

NOVELA_REGISTER(PageTurnSound)

} // namespace game
