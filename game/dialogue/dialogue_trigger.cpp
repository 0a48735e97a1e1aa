/*
 * Each update looks the runner up afresh, since there may be none, and leaves Space alone while a
 * story plays, so the key never replaces a running story with this one.
 */
#include "game/dialogue/dialogue_trigger.h"

#include "engine/input/Input.h"
#include "engine/scene/Describe.h"
#include "engine/services/Services.h"
#include "game/dialogue/dialogue_manager.h"

namespace game {

void dialogue_trigger::update() {
    auto* runner = dialogue_manager::getInstance(services());
    if (runner && !runner->dialogueIsPlaying && services().input().keyDown("space")) runner->EnteringDialogueMode(storyJSON);
}

void dialogue_trigger::describe(engine::Describe<dialogue_trigger>& d) { d.field("storyJSON", &dialogue_trigger::storyJSON); }

NOVELA_REGISTER(dialogue_trigger)

} // namespace game
