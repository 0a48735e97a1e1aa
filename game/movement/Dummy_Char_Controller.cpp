#include "game/movement/Dummy_Char_Controller.h"

#include "engine/input/Input.h"
#include "engine/scene/Describe.h"
#include "engine/services/Services.h"
#include "engine/time/Clock.h"
#include "engine/scene/SceneObject.h"
#include "game/dialogue/dialogue_manager.h"

namespace game {

void Dummy_Char_Controller::describe(engine::Describe<Dummy_Char_Controller>& d) {
    d.field("movementSpeed", &Dummy_Char_Controller::movementSpeed);
}

NOVELA_REGISTER(Dummy_Char_Controller)

void Dummy_Char_Controller::update() {
    // The scene gives a dialogue runner wherever this mover is; none means no story plays.
    if (dialogue_manager* runner = dialogue_manager::getInstance(services()); runner && runner->dialogueIsPlaying) return;
    const double h = services().input().axis("Horizontal");
    object().transform().position.x += h * movementSpeed * services().clock().gameDelta();
}

} // namespace game
