#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/input/InputActionMap.h"
#include "engine/registry/TypeInfo.h"

namespace engine {

class ActionDispatcher;

/// Maps of actions built from JSON text (docs/input.md has the whole form):
///   {"maps": [{"name": "UI", "actions": [
///       {"name": "Tap", "type": "Button", "bindings": ["<Mouse>/leftButton", "<Touchscreen>/Press"]}]}]}
/// Every action starts disabled. A set hears the devices while an ActionDispatcher (the engine's,
/// for instance) holds it; destroying a set takes it out of its dispatcher. A binding mask and a
/// device list narrow which of its bindings it listens to.
class InputActionSet {
    NOVELA_RECORD(InputActionSet)
public:
    /// How many maps, actions in a map and bindings of an action a text may declare. Every name
    /// is checked against those before it and every device event visits every action, so the
    /// counts are kept far above what a game needs and far below what would stall one.
    static constexpr std::size_t kMaxMaps = 64;
    static constexpr std::size_t kMaxActions = 256;
    static constexpr std::size_t kMaxBindings = 32;
    /// Control schemes are only listed, never matched against, but a list is still bounded.
    static constexpr std::size_t kMaxControlSchemes = 64;

    /// Builds the set from JSON text; SOURCE names it in messages. Throws InputActionError
    /// ("SOURCE: map UI: action Tap: unknown control path \"<Mouse>/middle\"").
    InputActionSet(std::string_view json, std::string source);
    /// Builds the set from text parsed before: an asset parses its file once for every set that
    /// its users make from it. Throws InputActionError as above.
    InputActionSet(const nlohmann::ordered_json& parsed, std::string source);
    ~InputActionSet();
    InputActionSet(const InputActionSet&) = delete;
    InputActionSet& operator=(const InputActionSet&) = delete;

    /// What the set was built from, as messages name it ("input/Dialogue.json").
    const std::string& source() const { return source_; }
    /// The set's own "name" from the text, or empty.
    const std::string& name() const { return name_; }
    /// The maps in the order the text declares them; the set owns them.
    const std::vector<std::unique_ptr<InputActionMap>>& maps() const { return maps_; }

    /// The map NAME (or with that id); throws InputActionError naming it when there is none.
    InputActionMap& findMap(const std::string& name) const;
    /// The action "MAP/ACTION", or the first action NAME (or with that id) of any map; throws
    /// InputActionError naming it when there is none.
    InputAction& findAction(const std::string& name) const;
    /// The same lookups as findMap and findAction, giving null instead of throwing.
    InputActionMap* mapNamed(const std::string& name) const;
    InputAction* actionNamed(const std::string& name) const;
    /// Whether the action belongs to this set.
    bool contains(const InputAction& action) const;
    /// Every action of every map, in the order the text declares them.
    std::vector<InputAction*> actions() const;
    /// Every binding of every action, in the order the text declares them.
    std::vector<InputBinding*> bindings() const;
    /// The index among bindings() of the first binding that fits MASK, with its action; -1 and
    /// null when none does.
    int findBinding(const InputBinding& mask, InputAction*& action) const;
    /// The names of the control schemes that the text declares.
    const std::vector<std::string>& controlSchemes() const { return controlSchemes_; }

    /// When set, only the bindings that fit this mask are listened to (fields left empty fit anything).
    const std::optional<InputBinding>& bindingMask() const { return bindingMask_; }
    /// Sets or clears the mask; held actions are canceled, since their control may no longer count.
    void setBindingMask(std::optional<InputBinding> mask);
    /// When set, only bindings to these devices ("Mouse", "Touchscreen", "Keyboard") are listened to.
    std::optional<std::vector<std::string>> devices() const { return devices_; }
    /// Sets or clears the device list; held actions are canceled.
    void setDevices(std::optional<std::vector<std::string>> devices);
    /// Whether the set listens to a binding under its mask and device list.
    bool listensTo(const InputBinding& binding) const;

    /// Enables every action of every map.
    void enable();
    /// Disables every action of every map (held ones are canceled).
    void disable();
    /// Forgets every held control, canceling held actions; enabled flags stay as they are.
    void cancel();
    /// Removes one subscription from whichever action holds it; false when none does.
    bool unsubscribe(InputAction::Subscription id);

    /// Raises the events that one device event causes, map by map.
    void handle(const InputEvent& event);
    /// Raises the events of a frame's device events, in order.
    void dispatch(const std::vector<InputEvent>& events);

private:
    friend class ActionDispatcher;

    std::string source_;
    std::string name_;
    std::vector<std::unique_ptr<InputActionMap>> maps_;
    std::vector<std::string> controlSchemes_;
    std::optional<InputBinding> bindingMask_;
    std::optional<std::vector<std::string>> devices_;
    ActionDispatcher* dispatcher_ = nullptr;
};

} // namespace engine
