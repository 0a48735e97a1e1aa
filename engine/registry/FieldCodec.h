#pragma once
#include <array>
#include <concepts>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/registry/Registry.h"
#include "engine/registry/TypeInfo.h"
#include "engine/registry/Value.h"
#include "engine/registry/ValueContext.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// Converts between a typed field and a generic Value. `get` reads, `set` writes (throwing
/// FieldError with the reason when the value does not fit). One specialisation per kind of field.
template <class T, class Enable = void> struct FieldCodec;

template <class T> const TypeInfo& typeInfoOf();

template <class T>
concept RecordType = requires { T::kTypeName; } && !std::is_base_of_v<Component, T>;
template <class T>
concept AssetType = requires { T::kIsAsset; };
template <class T>
concept ComponentType = std::is_base_of_v<Component, T>;

[[noreturn]] void throwExpected(const char* what, const Value& found);

template <> struct FieldCodec<bool> {
    static Value get(const bool& f) { return f; }
    static void set(bool& f, const Value& v, ValueContext&) {
        if (!v.isBool()) throwExpected("a boolean", v);
        f = v.asBool();
    }
};

template <std::integral T>
    requires(!std::same_as<T, bool>)
struct FieldCodec<T> {
    static Value get(const T& f) { return std::int64_t(f); }
    static void set(T& f, const Value& v, ValueContext&) {
        if (!v.isInt()) throwExpected("an integer", v);
        const std::int64_t i = v.asInt();
        if (i < std::int64_t(std::numeric_limits<T>::min()) || i > std::int64_t(std::numeric_limits<T>::max()))
            throw FieldError("the integer " + std::to_string(i) + " is out of range");
        f = T(i);
    }
};

template <std::floating_point T> struct FieldCodec<T> {
    static Value get(const T& f) { return double(f); }
    static void set(T& f, const Value& v, ValueContext&) {
        if (!v.isNumber()) throwExpected("a number", v);
        f = T(v.asNumber());
    }
};

template <> struct FieldCodec<std::string> {
    static Value get(const std::string& f) { return f; }
    static void set(std::string& f, const Value& v, ValueContext&) {
        if (!v.isString()) throwExpected("a string", v);
        f = v.asString();
    }
};

/// A colour is written "#rrggbb", "#rrggbbaa" or [r, g, b] / [r, g, b, a] with fractions from 0 to 1.
template <> struct FieldCodec<Color> {
    static Value get(const Color& c) { return Value::List{double(c.r), double(c.g), double(c.b), double(c.a)}; }
    static void set(Color& f, const Value& v, ValueContext&);
};

/// A point is written [x, y].
template <> struct FieldCodec<Vec2> {
    static Value get(const Vec2& p) { return Value::List{p.x, p.y}; }
    static void set(Vec2& f, const Value& v, ValueContext&);
};

/// A generic value, kept as it is written (a button's bound argument).
template <> struct FieldCodec<Value> {
    static Value get(const Value& f) { return f; }
    static void set(Value& f, const Value& v, ValueContext&) { f = v; }
};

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
        constexpr auto fits = [](Component* c) { return dynamic_cast<T*>(c) != nullptr; };
        if (v.isNull()) {
            f = nullptr;
        } else if (v.isComponent()) {
            f = dynamic_cast<T*>(v.asComponent());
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

/// An asset, written as its path under the content folder.
template <AssetType T> struct FieldCodec<std::shared_ptr<T>> {
    static Value get(const std::shared_ptr<T>& f) { return f ? Value(f->name()) : Value(); }
    static void set(std::shared_ptr<T>& f, const Value& v, ValueContext& context) {
        if (v.isNull()) {
            f.reset();
            return;
        }
        if (!v.isString()) throwExpected("an asset path", v);
        try {
            f = context.assets().load<T>(v.asString());
        } catch (const AssetError& e) {
            throw FieldError(e.what());
        }
    }
};

/// A value that may be left out: null (or no entry in the scene) is nothing.
template <class T> struct FieldCodec<std::optional<T>> {
    static Value get(const std::optional<T>& f) { return f ? FieldCodec<T>::get(*f) : Value(); }
    static void set(std::optional<T>& f, const Value& v, ValueContext& context) {
        if (v.isNull()) {
            f.reset();
            return;
        }
        f.emplace();
        FieldCodec<T>::set(*f, v, context);
    }
};

template <class E> struct FieldCodec<std::vector<E>> {
    static Value get(const std::vector<E>& f) {
        Value::List list;
        for (auto& e : f) list.push_back(FieldCodec<E>::get(e));
        return list;
    }
    static void set(std::vector<E>& f, const Value& v, ValueContext& context) {
        if (!v.isList()) throwExpected("a list", v);
        f.clear();
        f.resize(v.asList().size());
        for (size_t i = 0; i < f.size(); ++i) setElement(f[i], v.asList()[i], i, context);
    }
    static void setElement(E& e, const Value& v, size_t i, ValueContext& context) {
        try {
            FieldCodec<E>::set(e, v, context);
        } catch (const FieldError& err) {
            throw FieldError("element " + std::to_string(i) + ": " + err.what());
        }
    }
};

/// A fixed-size array; a shorter list leaves the rest at their defaults.
template <class E, size_t N> struct FieldCodec<std::array<E, N>> {
    static Value get(const std::array<E, N>& f) {
        Value::List list;
        for (auto& e : f) list.push_back(FieldCodec<E>::get(e));
        return list;
    }
    static void set(std::array<E, N>& f, const Value& v, ValueContext& context) {
        if (!v.isList()) throwExpected("a list", v);
        if (v.asList().size() > N) throw FieldError("at most " + std::to_string(N) + " elements fit");
        f = {};
        for (size_t i = 0; i < v.asList().size(); ++i)
            FieldCodec<std::vector<E>>::setElement(f[i], v.asList()[i], i, context);
    }
};

/// A record, written as an object with its registered fields.
template <RecordType T> struct FieldCodec<T> {
    static Value get(const T& f) { return Value::Record{&typeInfoOf<T>(), const_cast<T*>(&f)}; }
    static void set(T& f, const Value& v, ValueContext& context) {
        if (!v.isMap()) throwExpected("an object with fields", v);
        const TypeInfo& type = typeInfoOf<T>();
        for (auto& [name, value] : v.asMap()) {
            const FieldInfo* field = type.field(name);
            if (!field) throw FieldError("unknown field " + name + " of " + type.name);
            try {
                field->set(&f, value, context);
            } catch (const FieldError& err) {
                throw FieldError(name + ": " + err.what());
            }
        }
    }
};

} // namespace engine
