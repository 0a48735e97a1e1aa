/*
 * Connects receivers to the events of the two actions, keeping all its state in the InputActions
 * it points to. Views are therefore interchangeable: a receiver added through one can be removed
 * through another on the same wrapper. Two records must stay in step there, the ordered list of
 * receivers and the map from receiver to subscription ids.
 */
#include "game/input/PlayerActions.h"

#include <algorithm>

#include "engine/scene/Describe.h"
#include "game/input/InputActions.h"

namespace game {

void PlayerActions::describe(engine::Describe<PlayerActions>& d) {
    d.field("m_Wrapper", &PlayerActions::m_Wrapper)
        .property("Walk", &PlayerActions::Walk)
        .property("Menu", &PlayerActions::Menu)
        .property("enabled", &PlayerActions::enabled);
    d.op("Enable", &PlayerActions::Enable)
        .op("Disable", &PlayerActions::Disable)
        .op("AddCallbacks", &PlayerActions::AddCallbacks)
        .op("RemoveCallbacks", &PlayerActions::RemoveCallbacks)
        .op("SetCallbacks", &PlayerActions::SetCallbacks);
}

NOVELA_REGISTER_RECORD(PlayerActions)

engine::InputAction& PlayerActions::Walk() const { return *m_Wrapper->m_Player_Walk; }

engine::InputAction& PlayerActions::Menu() const { return *m_Wrapper->m_Player_Menu; }

engine::InputActionMap& PlayerActions::Get() const { return *m_Wrapper->m_Player; }

void PlayerActions::Enable() { Get().enable(); }

void PlayerActions::Disable() { Get().disable(); }

bool PlayerActions::enabled() const { return Get().enabled(); }

void PlayerActions::AddCallbacks(IPlayerActions* instance) {
    auto& list = m_Wrapper->m_PlayerActionsCallbackInterfaces;
    // The list decides whether a receiver is already registered; a second registration would make
    // each event call it twice.
    if (!instance || std::find(list.begin(), list.end(), instance) != list.end()) return;
    list.push_back(instance);
    // References into a std::map survive later insertions, so this one stays valid while the ids
    // are gathered: three for Walk, then three for Menu.
    auto& held = m_Wrapper->subscriptions_[instance];
    using Phase = engine::InputActionPhase;
    // The lambda holds the bare pointer, so the receiver must stay alive until it is taken off.
    for (Phase phase : {Phase::Started, Phase::Performed, Phase::Canceled})
        held.push_back(Walk().event(phase).subscribe([instance](const engine::InputActionContext& c) { instance->OnWalk(c); }));
    for (Phase phase : {Phase::Started, Phase::Performed, Phase::Canceled})
        held.push_back(Menu().event(phase).subscribe([instance](const engine::InputActionContext& c) { instance->OnMenu(c); }));
}

void PlayerActions::UnregisterCallbacks(IPlayerActions* instance) {
    auto it = m_Wrapper->subscriptions_.find(instance);
    if (it == m_Wrapper->subscriptions_.end()) return;
    // Subscriptions are numbered across all events, so each one is taken off whichever action holds it.
    for (const auto id : it->second)
        if (!Walk().unsubscribe(id)) Menu().unsubscribe(id);
    m_Wrapper->subscriptions_.erase(it);
}

// Checks the list first, so null or an unknown receiver ends here without touching the map.
void PlayerActions::RemoveCallbacks(IPlayerActions* instance) {
    auto& list = m_Wrapper->m_PlayerActionsCallbackInterfaces;
    auto it = std::find(list.begin(), list.end(), instance);
    if (it == list.end()) return;
    list.erase(it);
    UnregisterCallbacks(instance);
}

void PlayerActions::SetCallbacks(IPlayerActions* instance) {
    auto& list = m_Wrapper->m_PlayerActionsCallbackInterfaces;
    // UnregisterCallbacks changes the map but not the list, so the list can be walked meanwhile.
    for (IPlayerActions* registered : list) UnregisterCallbacks(registered);
    // Must come before AddCallbacks, which ignores listed receivers: with A and B listed,
    // SetCallbacks(A) would otherwise leave A listed but without subscriptions.
    list.clear();
    AddCallbacks(instance);
}

} // namespace game
