#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputAction.h"
#include "engine/registry/TypeInfo.h"

namespace engine {

class InputActionSet;

/// A named group of actions that is switched on and off together ("UI", "Player").
class InputActionMap {
    NOVELA_RECORD(InputActionMap)
public:
    InputActionMap(std::string name, std::string id, InputActionSet& set)
        : name_(std::move(name)), id_(std::move(id)), set_(set) {}
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    const std::string& name() const { return name_; }
    /// The identifier the text gave the map, or empty.
    const std::string& id() const { return id_; }
    /// The set that holds this map.
    InputActionSet& set() const { return set_; }
    /// The actions in the order the set declares them; the map owns them.
    const std::vector<std::unique_ptr<InputAction>>& actions() const { return actions_; }
    /// Adds an action (disabled) at the end.
    InputAction& addAction(std::string name, std::vector<InputBinding> bindings, std::string id = {});

    /// The action NAME (or with that id); throws InputActionError naming it when the map has none.
    InputAction& findAction(const std::string& name) const;
    /// The action NAME (or with that id), or null.
    InputAction* actionNamed(const std::string& name) const;

    /// Enables every action of the map.
    void enable();
    /// Disables every action of the map (held ones are canceled).
    void disable();
    /// Whether some action of the map is enabled.
    bool enabled() const;

    /// Passes one device event to every action.
    void handle(const InputEvent& event);

private:
    std::string name_;
    std::string id_;
    InputActionSet& set_;
    std::vector<std::unique_ptr<InputAction>> actions_;
};

} // namespace engine
