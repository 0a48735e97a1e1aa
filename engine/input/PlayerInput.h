#pragma once
#include <memory>
#include <string>

#include "engine/input/InputActionAsset.h"
#include "engine/scene/Component.h"

namespace engine {

/// Gives a scene object its own action set, made from an action set file. Every action of the
/// set is enabled when the set is made; the set hears the devices (through the engine's input
/// phase) only while this component is enabled, and hiding the object cancels held actions.
/// Maps and actions switched off by other components stay off across hiding and showing.
class PlayerInput : public Component {
    NOVELA_COMPONENT(PlayerInput)
public:
    /// The action set file ("input/Dialogue.json").
    std::shared_ptr<InputActionAsset> actions;

    /// This component's own set, made from `actions` on first use (an empty set without a file).
    InputActionSet& actionSet();

    /// Enables a map of the set; an unknown name logs an error naming it.
    void enableMap(const std::string& map);
    /// Disables a map of the set; an unknown name logs an error naming it.
    void disableMap(const std::string& map);
    /// Enables an action ("Tap" or "UI/Tap"); an unknown name logs an error naming it.
    void enableAction(const std::string& action);
    /// Disables an action ("Tap" or "UI/Tap"); an unknown name logs an error naming it.
    void disableAction(const std::string& action);

    void onEnable() override;
    void onDisable() override;

private:
    std::unique_ptr<InputActionSet> set_;
};

} // namespace engine
