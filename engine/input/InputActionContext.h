#pragma once
#include <optional>
#include <string>

#include "engine/core/Vec2.h"

namespace engine {

class InputAction;

/// The three events of an action: a bound control went down (started, then performed at once
/// for a button), or the last held one came up or the action stopped hearing it (canceled).
enum class InputActionPhase { Started, Performed, Canceled };

/// What a subscriber to an action is told. A default one (no action) stands for a press that
/// came from elsewhere, such as a scenario or a button calling the same handler.
struct InputActionContext {
    InputAction* action = nullptr;
    InputActionPhase phase = InputActionPhase::Performed;
    /// The binding that caused it as the set wrote it; empty when the action was canceled because
    /// it was disabled or its set stopped hearing the devices.
    std::string control;
    /// Where the pointer was (canvas points), for mouse and touch controls.
    std::optional<Vec2> position;
};

} // namespace engine
