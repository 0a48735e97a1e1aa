/*
 * Gives a component its own action set, built on first use and heard by the dispatcher service
 * only between onEnable() and onDisable(). The operations work on that same set at any time, so
 * switching a map before the component is enabled still counts.
 */
#include "engine/input/PlayerInput.h"

#include "engine/input/ActionDispatcher.h"
#include "engine/services/Services.h"
#include "engine/core/Log.h"
#include "engine/input/InputActionError.h"
#include "engine/scene/Describe.h"

namespace engine {
namespace {

// A scene or a scenario may name a map or an action the set lacks: that is logged, not thrown.
template <class Step> void loggingRefusal(Log& log, Step step) {
    // Only InputActionError is logged; other exceptions pass through.
    try {
        step();
    } catch (const InputActionError& e) {
        log.error(e.what());
    }
}

} // namespace

InputActionSet& PlayerInput::actionSet() {
    if (!set_) {
        // Without an asset the set is empty, so naming any map logs an error that starts with "no
        // actions". Once built, the set is kept even if the actions field changes.
        set_ = actions ? actions->instantiate() : std::make_unique<InputActionSet>(R"({"maps": []})", "no actions");
        set_->enable();
    }
    return *set_;
}

void PlayerInput::enableMap(const std::string& map) {
    // actionSet() is called inside the step, so a failure to build the set is logged too.
    loggingRefusal(log(), [&] { actionSet().findMap(map).enable(); });
}

void PlayerInput::disableMap(const std::string& map) {
    loggingRefusal(log(), [&] { actionSet().findMap(map).disable(); });
}

void PlayerInput::enableAction(const std::string& action) {
    loggingRefusal(log(), [&] { actionSet().findAction(action).enable(); });
}

void PlayerInput::disableAction(const std::string& action) {
    loggingRefusal(log(), [&] { actionSet().findAction(action).disable(); });
}

void PlayerInput::onEnable() { services().actions().add(actionSet()); }

void PlayerInput::onDisable() { services().actions().remove(actionSet()); }

void PlayerInput::describe(Describe<PlayerInput>& d) {
    d.field("actions", &PlayerInput::actions);
    d.op("EnableMap", &PlayerInput::enableMap)
        .op("DisableMap", &PlayerInput::disableMap)
        .op("EnableAction", &PlayerInput::enableAction)
        .op("DisableAction", &PlayerInput::disableAction);
}

NOVELA_REGISTER(PlayerInput)

} // namespace engine
