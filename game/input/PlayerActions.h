#pragma once
#include "engine/input/InputAction.h"
#include "engine/input/InputActionMap.h"
#include "engine/registry/TypeInfo.h"
#include "game/input/IPlayerActions.h"

namespace game {

class InputActions;

/// A typed view of the "Player" map of one InputActions: its two actions, switching the map on
/// and off, and the receivers of both actions' events. It holds nothing but the wrapper, so a
/// fresh one can be made for every use.
struct PlayerActions {
    NOVELA_RECORD(PlayerActions)
    InputActions* m_Wrapper = nullptr;

    PlayerActions() = default;
    explicit PlayerActions(InputActions& wrapper) : m_Wrapper(&wrapper) {}

    /// The action "Walk" of the wrapper.
    engine::InputAction& Walk() const;
    /// The action "Menu" of the wrapper.
    engine::InputAction& Menu() const;
    /// The map "Player".
    engine::InputActionMap& Get() const;
    operator engine::InputActionMap&() const { return Get(); }
    /// Switches both actions on.
    void Enable();
    /// Switches both actions off (held ones are canceled).
    void Disable();
    /// Whether some action of the map is on.
    bool enabled() const;

    /// Registers a receiver: it is listed once, and from then on each event of "Walk" calls its
    /// OnWalk and each of "Menu" its OnMenu. Null, or a receiver already listed, changes nothing.
    void AddCallbacks(IPlayerActions* instance);
    /// Takes a receiver off the list and, if it was listed, off the six events.
    void RemoveCallbacks(IPlayerActions* instance);
    /// Makes INSTANCE the only receiver (none, for null).
    void SetCallbacks(IPlayerActions* instance);

private:
    /// Takes the receiver off the six events (Walk started, performed, canceled; then Menu's),
    /// leaving the list as it is.
    void UnregisterCallbacks(IPlayerActions* instance);
};

} // namespace game
