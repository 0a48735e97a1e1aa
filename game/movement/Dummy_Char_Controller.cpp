#include "game/movement/Dummy_Char_Controller.h"

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "game/dialogue/dialogue_manager.h"

namespace game {

NOVELA_REGISTER(Dummy_Char_Controller)

void Dummy_Char_Controller::update() {
    // The scene gives a dialogue runner wherever this mover is; none means no story plays.
    if (dialogue_manager* runner = dialogue_manager::getInstance(); runner && runner->dialogueIsPlaying) return;
    const double h = engine().input().axis("Horizontal");
    object().transform().position.x += h * movementSpeed * engine().clock().gameDelta();
}

} // namespace game
