#include "engine/input/InputAction.h"

#include <algorithm>

#include "engine/input/InputActionMap.h"
#include "engine/input/InputActionSet.h"
#include "engine/scene/Describe.h"

namespace engine {

void InputAction::describe(Describe<InputAction>& d) {
    d.readOnly("name", &InputAction::name_)
        .readOnly("id", &InputAction::id_)
        .readOnly("bindings", &InputAction::bindings_)
        .property("enabled", &InputAction::enabled)
        .property("isPressed", &InputAction::isPressed);
    d.op("Enable", &InputAction::enable).op("Disable", &InputAction::disable);
}

NOVELA_REGISTER_RECORD(InputAction)

InputAction::InputAction(std::string name, std::string id, InputActionMap& map, std::vector<InputBinding> bindings)
    : name_(std::move(name)), id_(std::move(id)), map_(map), bindings_(std::move(bindings)) {
    for (InputBinding& b : bindings_) {
        b.action = name_;
        // Pushed even when the path names no control, so that controls_[i] stays matched to
        // bindings_[i].
        controls_.push_back(b.control());
    }
}

void InputAction::disable() {
    if (!enabled_) return;
    // Canceled handlers run while enabled() is still true; the flag drops after them, so one that
    // calls enable() does not keep the action on.
    cancel();
    enabled_ = false;
}

ActionEvent& InputAction::event(InputActionPhase phase) {
    switch (phase) {
    case InputActionPhase::Started: return started;
    case InputActionPhase::Canceled: return canceled;
    case InputActionPhase::Performed: break;
    }
    return performed;
}

bool InputAction::unsubscribe(Subscription id) {
    return started.unsubscribe(id) || performed.unsubscribe(id) || canceled.unsubscribe(id);
}

void InputAction::handle(const InputEvent& event) {
    if (!enabled_) return;
    // Bindings name distinct controls, so an event changes one of them at most.
    for (size_t i = 0; i < bindings_.size(); ++i) {
        const auto& control = controls_[i];
        const ControlPath::Change change = control ? control->changeFrom(event) : ControlPath::Change::None;
        if (change == ControlPath::Change::None) continue;
        if (!map_.set().listensTo(bindings_[i])) return;
        const std::optional<Vec2> position = event.isPointer() ? std::optional<Vec2>(event.position) : std::nullopt;
        const auto held = std::find(held_.begin(), held_.end(), i);
        if (change == ControlPath::Change::Pressed && held == held_.end()) {
            held_.push_back(i);
            // With space and the left button bound, space down raises both events, button down
            // only joins held_, space up leaves the button held, and button up raises canceled.
            if (held_.size() > 1) return;
            raise(InputActionPhase::Started, bindings_[i].path, position);
            // A started handler may have disabled the action, which canceled it already.
            if (enabled_ && !held_.empty()) raise(InputActionPhase::Performed, bindings_[i].path, position);
        } else if (change == ControlPath::Change::Released && held != held_.end()) {
            held_.erase(held);
            if (held_.empty()) raise(InputActionPhase::Canceled, bindings_[i].path, position);
        }
        return;
    }
}

void InputAction::cancel() {
    if (held_.empty()) return;
    held_.clear();
    // No device event caused this, so the context carries an empty control and no position.
    raise(InputActionPhase::Canceled, {}, std::nullopt);
}

void InputAction::raise(InputActionPhase phase, const std::string& control, std::optional<Vec2> position) {
    event(phase).raise(InputActionContext{this, phase, control, position});
}

} // namespace engine
