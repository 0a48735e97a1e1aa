/*
 * Reads, checks and runs click handlers bound by component and operation name. Loading goes
 * through set(), which writes the fields at once and leaves the checks that need the target until
 * objects exist. At each click, invoke() looks the operation up again by name.
 */
#include "engine/ui/ClickBinding.h"

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Describe.h"
#include "engine/scene/SceneContext.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void ClickBinding::invoke() const {
    // A binding filled in by code has not passed the checks in set(), so a missing target or
    // operation does nothing here.
    if (!target) return;
    const OperationInfo* operation = target->typeInfo().operation(op);
    if (!operation) return;
    SceneContext context(target->scene());
    try {
        // A FieldError ends in the log, so Button::click goes on to its remaining handlers; other
        // exceptions pass through.
        operation->call(target, arg, context);
    } catch (const FieldError& e) {
        target->log().error("Click on " + target->object().path() + "#" + target->typeInfo().name + "." + op + ": " + e.what());
    }
}

Value FieldCodec<ClickBinding>::get(ClickBinding& f) {
    return Value::Record{&typeInfoOf<ClickBinding>(), &f};
}

void FieldCodec<ClickBinding>::set(ClickBinding& f, const Value& v, ValueContext& context) {
    if (!v.isMap()) throwExpected("a click binding {\"target\", \"op\", \"arg\"}", v);
    const TypeInfo& type = typeInfoOf<ClickBinding>();
    for (auto& [name, value] : v.asMap()) {
        const FieldInfo* field = type.field(name);
        if (!field) throw FieldError("unknown field " + name + " of a click binding");
        field->set(&f, value, context);
    }
    // Runs after the target reference itself has been resolved.
    context.whenObjectsExist([&f] {
        // The lambda holds f by reference, so the binding must stay at the same address until this
        // runs.
        if (!f.target) throw FieldError("a click binding needs a target");
        const OperationInfo* operation = f.target->typeInfo().operation(f.op);
        if (!operation) throw FieldError(f.target->typeInfo().name + " has no operation " + f.op);
        if (!operation->takesArgument && !f.arg.isNull()) throw FieldError(f.op + " takes no argument");
    });
}

void ClickBinding::describe(Describe<ClickBinding>& d) {
    d.field("target", &ClickBinding::target).field("op", &ClickBinding::op).field("arg", &ClickBinding::arg);
}

NOVELA_REGISTER_RECORD(ClickBinding)

} // namespace engine
