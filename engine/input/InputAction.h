#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/input/ActionEvent.h"
#include "engine/input/ControlPath.h"
#include "engine/input/InputBinding.h"
#include "engine/input/InputEvent.h"
#include "engine/registry/TypeInfo.h"

namespace engine {

class InputActionMap;

/// A button action of a map: pressing any bound control raises started then performed; releasing
/// the last held one raises canceled. While one bound control is held, pressing another does not
/// perform again. A disabled action ignores its controls; disabling it while held cancels it, and
/// so does a bound control that its set stops listening to (a binding mask, a device list).
class InputAction {
    NOVELA_RECORD(InputAction)
public:
    using CallbackContext = InputActionContext;
    using Subscription = ActionEvent::Subscription;

    InputAction(std::string name, std::string id, InputActionMap& map, std::vector<InputBinding> bindings);
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& name() const { return name_; }
    /// The identifier the text gave the action, or empty.
    const std::string& id() const { return id_; }
    /// The map that holds this action.
    InputActionMap& map() const { return map_; }
    /// Its bindings, in the order the set's text gives them.
    const std::vector<InputBinding>& bindings() const { return bindings_; }

    /// Lets the action respond to its controls.
    void enable() { enabled_ = true; }
    /// Stops the action responding; a held action is canceled first.
    void disable();
    bool enabled() const { return enabled_; }
    /// Whether some bound control is held down now (never while disabled).
    bool isPressed() const { return !held_.empty(); }
    /// The event of a phase (the same as the members below).
    ActionEvent& event(InputActionPhase phase);
    /// Removes a subscription from whichever of the three events holds it; false when none does.
    bool unsubscribe(Subscription id);

    /// Raises the events that one device event causes.
    void handle(const InputEvent& event);
    /// Forgets held controls, raising canceled when the action was held (its set stops hearing
    /// the devices for a while, so a release would be missed).
    void cancel();

    /// A bound control went down while none was held.
    ActionEvent started;
    /// Right after started, for a button.
    ActionEvent performed;
    /// The last held control came up, or the action was disabled or stopped hearing while held.
    ActionEvent canceled;

private:
    void raise(InputActionPhase phase, const std::string& control, std::optional<Vec2> position);

    std::string name_;
    std::string id_;
    InputActionMap& map_;
    std::vector<InputBinding> bindings_;
    // The control each binding names, read once: bindings never change after the set is made,
    // and every device event is checked against all of them.
    std::vector<std::optional<ControlPath>> controls_;
    bool enabled_ = false;
    std::vector<size_t> held_; // indices into bindings_
};

} // namespace engine
