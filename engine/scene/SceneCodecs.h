#pragma once
#include <string>
#include <type_traits>

#include "engine/registry/FieldCodec.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {

template <class T>
concept ComponentType = std::is_base_of_v<Component, T>;

/// A reference to an object, written as its path.
template <> struct FieldCodec<SceneObject*> {
    static Value get(SceneObject* const& f) { return f; }
    static void set(SceneObject*& f, const Value& v, ValueContext& context);
};

/// Finds the component that "PATH" or "PATH#Type" names; `fits` says whether a candidate has the
/// field's type. Throws FieldError when there is none.
Component& componentAt(const std::string& reference, ValueContext& context, const char* wanted,
                       bool (*fits)(Component*));

/// A reference to a component (or widget), written "PATH" (the first fitting component on that
/// object or below it) or "PATH#Type".
template <ComponentType T> struct FieldCodec<T*> {
    static Value get(T* const& f) { return static_cast<Component*>(f); }
    static void set(T*& f, const Value& v, ValueContext& context) {
        constexpr auto fits = [](Component* c) { return c->as<T>() != nullptr; };
        if (v.isNull()) {
            f = nullptr;
        } else if (v.isComponent()) {
            f = v.asComponent() ? v.asComponent()->as<T>() : nullptr;
            if (!f) throw FieldError("that component is not a " + typeNameOf());
        } else if (v.isObject()) {
            f = v.asObject() ? v.asObject()->getComponentInChildren<T>(true) : nullptr;
            if (!f) throw FieldError("no " + typeNameOf() + " on that object");
        } else if (v.isString()) {
            context.whenObjectsExist([&f, reference = v.asString(), &context, fits] {
                f = static_cast<T*>(&componentAt(reference, context, typeNameOf().c_str(), fits));
            });
        } else {
            throwExpected("a component path", v);
        }
    }
    static std::string typeNameOf() {
        if constexpr (requires { T::kTypeName; }) return T::kTypeName;
        else return "component";
    }
};

} // namespace engine
