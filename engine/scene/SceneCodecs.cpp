/*
 * Turns what is written for an object or component field into a pointer. Only a path has to wait
 * in whenObjectsExist, as the object it names may not exist yet; other values are stored at once.
 * componentAt looks its object up immediately, so the component codec calls it from inside such a
 * step.
 */
#include "engine/scene/SceneCodecs.h"

#include "engine/registry/Registry.h"
#include "engine/scene/TreeWalk.h"

namespace engine {
namespace {

Component* firstFitting(const SceneObject& o, bool (*fits)(Component*)) {
    for (auto& c : o.components())
        if (fits(c.get())) return c.get();
    return nullptr;
}

} // namespace

void FieldCodec<SceneObject*>::set(SceneObject*& f, const Value& v, ValueContext& context) {
    if (v.isNull()) {
        f = nullptr;
    } else if (v.isObject()) {
        f = v.asObject();
    } else if (v.isComponent()) {
        f = v.asComponent() ? &v.asComponent()->object() : nullptr;
    } else if (v.isString()) {
        // The step writes through a reference to f, so the field must not move before it runs.
        context.whenObjectsExist([&f, path = v.asString(), &context] { f = &context.objectAt(path); });
    } else {
        throwExpected("an object path", v);
    }
}

Component& componentAt(const std::string& reference, ValueContext& context, const char* wanted,
                       bool (*fits)(Component*)) {
    const size_t hash = reference.find('#');
    // "Canvas/Panel#Button" splits into "Canvas/Panel" and "Button"; without a '#', hash is npos
    // and substr keeps the whole reference.
    const std::string path = reference.substr(0, hash);
    SceneObject& object = context.objectAt(path);
    if (hash != std::string::npos) {
        const std::string typeName = reference.substr(hash + 1);
        const TypeInfo* type = Registry::find(typeName);
        if (!type) throw FieldError("unknown component type " + typeName);
        Component* c = object.componentOfType(*type);
        if (!c) throw FieldError("no " + typeName + " on " + path);
        if (!fits(c)) throw FieldError(typeName + " is not a " + wanted);
        return *c;
    }
    // Without a type: the first fitting component on the object, then below it.
    Component* found = firstFitting(object, fits);
    // The walk begins below the object, so a match on the object itself wins and stops it at the
    // first visit.
    walkBelow(object, [&](SceneObject& o) {
        if (!found) found = firstFitting(o, fits);
        return found ? Walk::Stop : Walk::Continue;
    });
    if (!found) throw FieldError(std::string("no ") + wanted + " on " + path);
    return *found;
}

} // namespace engine
