#include "game/movement/PlayerMovementController.h"

#include "engine/services/Services.h"
#include "engine/input/Input.h"
#include "engine/input/ActionDispatcher.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Describe.h"
#include "engine/scene/SceneObject.h"

namespace game {

void PlayerMovementController::describe(engine::Describe<PlayerMovementController>& d) {
    d.field("_input", &PlayerMovementController::_input)
        .field("_mainCamera", &PlayerMovementController::_mainCamera)
        .field("_agent", &PlayerMovementController::_agent);
    d.op("Walk", &PlayerMovementController::WalkFromScene);
}

NOVELA_REGISTER(PlayerMovementController)

void PlayerMovementController::awake() {
    _input = std::make_unique<InputActions>();
    services().actions().add(*_input->asset());
}

void PlayerMovementController::onEnable() { _input->Player().Walk().enable(); }

void PlayerMovementController::onDisable() { _input->Player().Disable(); }

void PlayerMovementController::start() {
    if (!walkSubscription_)
        walkSubscription_ = _input->Player().Walk().performed.subscribe([this](const engine::InputActionContext& c) { Walk(c); });
    _mainCamera = engine::Camera::main(scene());
    _agent = object().getComponent<engine::NavMeshAgent>();
    // The agent is made for characters standing on a ground seen from above; a 2D character
    // stays upright in the screen plane.
    if (_agent) {
        _agent->updateRotation = false;
        _agent->updateUpAxis = false;
    }
}

void PlayerMovementController::Walk(const engine::InputActionContext&) {
    // The scene provides the camera and the agent; without them a press does nothing.
    if (!_mainCamera || !_agent) return;
    // The pointer is where the mouse is, or where the finger touched.
    const engine::Vec2 world = _mainCamera->screenToWorldPoint(services().input().mousePosition());
    if (auto hit = engine::Physics2D::raycast(scene(), world, {0, 0})) {
        _agent->setDestination({hit->point.x, hit->point.y, 0});
    } else {
        log().info("Error");
    }
}

} // namespace game
