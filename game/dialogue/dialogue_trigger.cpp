/*
 * Polls Space on each update and starts storyJSON through the scene's runner, but only while that
 * runner is idle.
 */
#include "game/dialogue/dialogue_trigger.h"

#include "engine/Engine.h"
#include "game/dialogue/dialogue_manager.h"

namespace game {

void dialogue_trigger::update() {
    auto* runner = dialogue_manager::getInstance();
    if (runner && !runner->dialogueIsPlaying && engine().input().keyDown("space")) runner->EnteringDialogueMode(storyJSON);
}

NOVELA_REGISTER(dialogue_trigger)

} // namespace game
