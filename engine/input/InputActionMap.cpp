/*
 * Owns a group of actions and passes lookups, switching and device events on to them. The map has
 * no enabled flag of its own, so its state is read from its actions each time.
 */
#include "engine/input/InputActionMap.h"

#include "engine/input/InputActionError.h"
#include "engine/input/InputActionSet.h"
#include "engine/scene/Describe.h"

namespace engine {

void InputActionMap::describe(Describe<InputActionMap>& d) {
    d.readOnly("name", &InputActionMap::name_)
        .readOnly("id", &InputActionMap::id_)
        .readOnly("actions", &InputActionMap::actions_)
        .property("enabled", &InputActionMap::enabled);
    d.op("Enable", &InputActionMap::enable).op("Disable", &InputActionMap::disable);
}

NOVELA_REGISTER_RECORD(InputActionMap)

InputAction& InputActionMap::addAction(std::string name, std::vector<InputBinding> bindings, std::string id) {
    // Each action has its own allocation, so references handed out earlier stay good when the
    // vector grows.
    actions_.push_back(std::make_unique<InputAction>(std::move(name), std::move(id), *this, std::move(bindings)));
    return *actions_.back();
}

InputAction& InputActionMap::findAction(const std::string& name) const {
    if (InputAction* a = actionNamed(name)) return *a;
    throw InputActionError(set_.source() + ": no action \"" + name + "\" in map " + name_);
}

InputAction* InputActionMap::actionNamed(const std::string& name) const {
    // The first action that fits by name or id wins. Empty ids are skipped, or an empty name would
    // find an action without an id.
    for (auto& a : actions_)
        if (a->name() == name || (!a->id().empty() && a->id() == name)) return a.get();
    return nullptr;
}

void InputActionMap::enable() {
    for (auto& a : actions_) a->enable();
}

void InputActionMap::disable() {
    for (auto& a : actions_) a->disable();
}

bool InputActionMap::enabled() const {
    for (auto& a : actions_)
        if (a->enabled()) return true;
    return false;
}

// The index stays usable if a handler adds an action and the vector reallocates, where an iterator
// would dangle.
void InputActionMap::handle(const InputEvent& event) {
    // A handler may disable or enable actions; each action checks for itself when its turn comes.
    for (size_t i = 0; i < actions_.size(); ++i) actions_[i]->handle(event);
}

} // namespace engine
