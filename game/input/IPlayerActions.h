#pragma once
#include "engine/input/InputActionContext.h"
#include "engine/registry/FieldCodec.h"

namespace game {

/// One object that hears both actions of the game's "Player" map: each started, performed and
/// canceled event of "Walk" calls OnWalk, and each of "Menu" calls OnMenu, with the action's
/// context (its phase, the control that acted and, for pointers, where).
class IPlayerActions {
    NOVELA_RECORD(IPlayerActions)
public:
    virtual ~IPlayerActions() = default;
    virtual void OnWalk(const engine::InputActionContext& context) = 0;
    virtual void OnMenu(const engine::InputActionContext& context) = 0;

private:
    // A press from a scenario, which has no input event behind it.
    void OnWalkFromScene() { OnWalk({}); }
    void OnMenuFromScene() { OnMenu({}); }
};

} // namespace game

namespace engine {

/// A receiver of the "Player" actions: a component that implements the interface, written as a
/// component reference ("PATH" or "PATH#Type"), or any other receiver that the code registered.
template <> struct FieldCodec<game::IPlayerActions*> {
    static Value get(game::IPlayerActions* const& f);
    static void set(game::IPlayerActions*& f, const Value& v, ValueContext& context);
};

} // namespace engine
