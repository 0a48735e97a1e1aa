/*
 * Moves the dialogue panel between a remembered home position and the places listed for phases;
 * awake records that home, and place does nothing until it has.
 */
#include "game/dialogue/DialoguePlacement.h"

#include <utility>

#include "engine/scene/Describe.h"
#include "engine/scene/SceneObject.h"

namespace game {

void DialoguePlace::describe(engine::Describe<DialoguePlace>& d) {
    d.field("phase", &DialoguePlace::phase).field("position", &DialoguePlace::position);
}

NOVELA_REGISTER_RECORD(DialoguePlace)

void DialoguePlacement::describe(engine::Describe<DialoguePlacement>& d) {
    d.field("dialoguePanel", &DialoguePlacement::dialoguePanel).field("places", &DialoguePlacement::places);
}

NOVELA_REGISTER(DialoguePlacement)

void DialoguePlacement::awake() {
    // Read once, before place can move the panel; a later reading could mistake a phase's place
    // for home.
    if (dialoguePanel) scenePosition_ = std::as_const(*dialoguePanel).transform().position;
}

void DialoguePlacement::place() {
    if (!dialoguePanel || !scenePosition_) return;
    // Starting from home each time brings the panel back once no listed phase is visible.
    engine::Vec2 wanted = *scenePosition_;
    for (const DialoguePlace& place : places) {
        if (place.phase && place.phase->visible()) {
            wanted = place.position;
            break;
        }
    }
    dialoguePanel->setPosition(wanted);
}

} // namespace game
