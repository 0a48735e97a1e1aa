#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputActionSet.h"
#include "engine/registry/TypeInfo.h"
#include "game/input/IPlayerActions.h"
#include "game/input/PlayerActions.h"

namespace game {

/// The game's own input set, "InputActions": one map, "Player", with the button actions "Walk"
/// (left mouse button, touch-screen press) and "Menu" (Escape). The set's text is held here
/// rather than in content, and each wrapper builds its own copy of the set from it, so enabling
/// or subscribing on one never touches another. The wrapper enables nothing itself; whoever owns
/// it decides which actions run, and puts its set in the engine's dispatcher to hear the devices.
///
/// The questions that answer something (Contains, GetEnumerator, FindAction, FindBinding, Player)
/// are for code; scenes and scenarios reach the fields, the properties and Enable, Disable and
/// Dispose through the registry.
class InputActions {
    NOVELA_RECORD(InputActions)
public:
    /// The set in the input system's JSON form, with every identifier it carries.
    static const char* const kJson;

    /// Builds the set from kJson and finds its map and actions, each lookup failing with
    /// engine::InputActionError when its name is missing.
    InputActions();
    InputActions(const InputActions&) = delete;
    InputActions& operator=(const InputActions&) = delete;

    /// The map "Player" of the set.
    engine::InputActionMap* m_Player = nullptr;
    /// The receivers registered through Player().AddCallbacks, in order, each once.
    std::vector<IPlayerActions*> m_PlayerActionsCallbackInterfaces;
    /// The actions "Walk" and "Menu" of the map.
    engine::InputAction* m_Player_Walk = nullptr;
    engine::InputAction* m_Player_Menu = nullptr;

    /// The set built from the text, owned by the wrapper; null after Dispose.
    engine::InputActionSet* asset() const { return asset_.get(); }

    const std::optional<engine::InputBinding>& bindingMask() const { return asset_->bindingMask(); }
    void setBindingMask(std::optional<engine::InputBinding> mask) { asset_->setBindingMask(std::move(mask)); }
    std::optional<std::vector<std::string>> devices() const { return asset_->devices(); }
    void setDevices(std::optional<std::vector<std::string>> devices) { asset_->setDevices(std::move(devices)); }
    const std::vector<std::string>& controlSchemes() const { return asset_->controlSchemes(); }
    bool Contains(const engine::InputAction& action) const { return asset_->contains(action); }
    /// Every action of the set, in order (the typed and the untyped enumeration alike).
    std::vector<engine::InputAction*> GetEnumerator() const { return asset_->actions(); }
    auto begin() const { return actionList_.begin(); }
    auto end() const { return actionList_.end(); }
    /// Switches every action of the set on, or off.
    void Enable() { asset_->enable(); }
    void Disable() { asset_->disable(); }
    std::vector<engine::InputBinding*> bindings() const { return asset_->bindings(); }
    /// The action named ACTIONNAMEORID ("MAP/ACTION" too), or null; with THROWIFNOTFOUND a
    /// missing one throws engine::InputActionError instead.
    engine::InputAction* FindAction(const std::string& actionNameOrId, bool throwIfNotFound = false) const;
    /// The index of the first binding that fits BINDINGMASK, its action put in ACTION; -1 when none.
    int FindBinding(const engine::InputBinding& bindingMask, engine::InputAction*& action) const {
        return asset_->findBinding(bindingMask, action);
    }
    /// Destroys the set; the wrapper is not used afterwards.
    void Dispose();

    /// A view of the "Player" map of this wrapper.
    PlayerActions Player() { return PlayerActions(*this); }

private:
    friend struct PlayerActions;
    using Subscription = engine::InputAction::Subscription;

    const PlayerActions& playerView() const { return playerView_; }

    std::unique_ptr<engine::InputActionSet> asset_;
    std::vector<engine::InputAction*> actionList_;
    // The six subscriptions each registered receiver holds, to take them off again.
    std::map<IPlayerActions*, std::vector<Subscription>> subscriptions_;
    // What the registry shows as Player; code makes a fresh view with Player().
    PlayerActions playerView_{*this};
};

} // namespace game
