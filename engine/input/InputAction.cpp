#include "engine/input/InputAction.h"

#include <algorithm>

namespace engine {

InputAction::InputAction(std::string name, std::string id, InputActionMap& map, std::vector<ControlPath> bindings)
    : name_(std::move(name)), id_(std::move(id)), map_(map), bindings_(std::move(bindings)) {}

void InputAction::disable() {
    if (!enabled_) return;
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
        const ControlPath::Change change = bindings_[i].changeFrom(event);
        if (change == ControlPath::Change::None) continue;
        const std::optional<Vec2> position = event.isPointer() ? std::optional<Vec2>(event.position) : std::nullopt;
        const auto held = std::find(held_.begin(), held_.end(), i);
        if (change == ControlPath::Change::Pressed && held == held_.end()) {
            held_.push_back(i);
            if (held_.size() > 1) return;
            raise(InputActionPhase::Started, bindings_[i].text(), position);
            // A started handler may have disabled the action, which canceled it already.
            if (enabled_ && !held_.empty()) raise(InputActionPhase::Performed, bindings_[i].text(), position);
        } else if (change == ControlPath::Change::Released && held != held_.end()) {
            held_.erase(held);
            if (held_.empty()) raise(InputActionPhase::Canceled, bindings_[i].text(), position);
        }
        return;
    }
}

void InputAction::cancel() {
    if (held_.empty()) return;
    held_.clear();
    raise(InputActionPhase::Canceled, {}, std::nullopt);
}

void InputAction::raise(InputActionPhase phase, const std::string& control, std::optional<Vec2> position) {
    event(phase).raise(InputActionContext{this, phase, control, position});
}

} // namespace engine
