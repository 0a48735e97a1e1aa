#include "engine/input/PlayerInput.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputActionError.h"

namespace engine {

InputActionSet& PlayerInput::actionSet() {
    if (!set_) {
        set_ = actions ? actions->instantiate() : std::make_unique<InputActionSet>(R"({"maps": []})", "no actions");
        set_->enable();
    }
    return *set_;
}

void PlayerInput::enableMap(const std::string& map) {
    try {
        actionSet().findMap(map).enable();
    } catch (const InputActionError& e) {
        Log::error(e.what());
    }
}

void PlayerInput::disableMap(const std::string& map) {
    try {
        actionSet().findMap(map).disable();
    } catch (const InputActionError& e) {
        Log::error(e.what());
    }
}

void PlayerInput::enableAction(const std::string& action) {
    try {
        actionSet().findAction(action).enable();
    } catch (const InputActionError& e) {
        Log::error(e.what());
    }
}

void PlayerInput::disableAction(const std::string& action) {
    try {
        actionSet().findAction(action).disable();
    } catch (const InputActionError& e) {
        Log::error(e.what());
    }
}

void PlayerInput::onEnable() { engine().actions().add(actionSet()); }

void PlayerInput::onDisable() { engine().actions().remove(actionSet()); }

NOVELA_REGISTER(PlayerInput)

} // namespace engine
