/*
 * Lets a receiver of the Walk and Menu actions be called by operation name without an input event,
 * and be stored in a scene field, by converting the interface pointer to a value and back.
 */
#include "game/input/IPlayerActions.h"

#include "engine/scene/Describe.h"

namespace game {

void IPlayerActions::describe(engine::Describe<IPlayerActions>& d) {
    d.op("OnWalk", &IPlayerActions::OnWalkFromScene).op("OnMenu", &IPlayerActions::OnMenuFromScene);
}

NOVELA_REGISTER_RECORD(IPlayerActions)

} // namespace game

namespace engine {

Value FieldCodec<game::IPlayerActions*>::get(game::IPlayerActions* const& f) {
    if (!f) return {};
    // The interface is not itself a component, so a cast finds out whether the receiver is one;
    // any other goes out as a record.
    if (auto* c = dynamic_cast<Component*>(f)) return c;
    return Value::Record{&typeInfoOf<game::IPlayerActions>(), f};
}

void FieldCodec<game::IPlayerActions*>::set(game::IPlayerActions*& f, const Value& v, ValueContext& context) {
    constexpr auto fits = [](Component* c) { return dynamic_cast<game::IPlayerActions*>(c) != nullptr; };
    if (v.isNull()) {
        f = nullptr;
    } else if (v.isComponent()) {
        f = dynamic_cast<game::IPlayerActions*>(v.asComponent());
        if (!f) throw FieldError("that component does not hear the Player actions");
    } else if (v.isString()) {
        // The reference is resolved only once the objects exist. The field and the context are
        // captured by reference, so both must still be alive then.
        context.whenObjectsExist([&f, reference = v.asString(), &context, fits] {
            f = dynamic_cast<game::IPlayerActions*>(&componentAt(reference, context, "IPlayerActions", fits));
        });
    } else {
        throwExpected("a component path", v);
    }
}

} // namespace engine
