#pragma once
#include <memory>
#include <optional>

#include "engine/camera/Camera.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/Component.h"
#include "game/input/InputActions.h"

namespace game {

/// Tap-to-walk: each press of "Walk" (left mouse button or touch-screen press) looks for a 2D
/// collider under the pointer and, when there is one, sends the navigation agent on the same
/// object there; the agent does the walking. A press over no collider logs "Error" and leaves the
/// destination as it was. Presses count while a story plays and on UI elements too.
class PlayerMovementController : public engine::Component {
    NOVELA_COMPONENT(PlayerMovementController)
public:
    /// The walker's own action set, made when the component is created.
    std::unique_ptr<InputActions> _input;
    /// The scene's main camera, found when the scene starts.
    engine::Camera* _mainCamera = nullptr;
    /// The agent on this object, found when the scene starts.
    engine::NavMeshAgent* _agent = nullptr;

    /// The handler of "Walk" being performed; the context is not read.
    void Walk(const engine::InputActionContext& ctx);

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void start() override;

private:
    /// A press from a scenario or a button, without an input event.
    void WalkFromScene() { Walk({}); }

    // Made once when the scene starts and kept: disabling only switches the actions off.
    std::optional<engine::InputAction::Subscription> walkSubscription_;
};

} // namespace game
