#pragma once
#include <array>
#include <concepts>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "engine/registry/Registry.h"
#include "engine/registry/TypeInfo.h"
#include "engine/registry/Value.h"
#include "engine/registry/ValueContext.h"

namespace engine {

/// Converts between a typed field and a generic Value. `get` reads, `set` writes (throwing
/// FieldError with the reason when the value does not fit). One specialisation per kind of field.
/// A record's value refers to the record itself, so that its own fields can be read and written
/// through it: the codecs of records and of the containers that may hold them take the field
/// as mutable.
template <class T, class Enable = void> struct FieldCodec;

template <class T>
concept RecordType = requires { T::kIsRecord; };
template <class T>
concept AssetType = requires { T::kIsAsset; };

[[noreturn]] void throwExpected(const char* what, const Value& found);

/// An enumeration with a closed set of words (a label's alignment). Its type names them with a
/// function that argument lookup finds, `constexpr std::array<std::string_view, N> enumWords(E)`,
/// one word for each value from 0, in order.
template <class E>
concept WordEnum = std::is_enum_v<E> && requires(E e) { enumWords(e); };

/// The word for E.
template <WordEnum E> std::string_view wordOf(E e) {
    constexpr auto words = enumWords(E{});
    const auto i = std::size_t(e);
    return i < words.size() ? words[i] : std::string_view("?");
}

[[noreturn]] void throwNotOneOf(std::span<const std::string_view> words, const Value& found);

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

/// An enumeration is written as one of its words; any other word is refused with the list.
template <WordEnum E> struct FieldCodec<E> {
    static Value get(const E& f) { return std::string(wordOf(f)); }
    static void set(E& f, const Value& v, ValueContext&) {
        static constexpr auto words = enumWords(E{});
        if (v.isString())
            for (std::size_t i = 0; i < words.size(); ++i)
                if (words[i] == v.asString()) {
                    f = E(i);
                    return;
                }
        throwNotOneOf(words, v);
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

/// A point with depth is written [x, y, z].
template <> struct FieldCodec<Vec3> {
    static Value get(const Vec3& p) { return Value::List{p.x, p.y, p.z}; }
    static void set(Vec3& f, const Value& v, ValueContext&);
};

/// A generic value, kept as it is written (a button's bound argument).
template <> struct FieldCodec<Value> {
    static Value get(const Value& f) { return f; }
    static void set(Value& f, const Value& v, ValueContext&) { f = v; }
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
    static Value get(std::optional<T>& f) { return f ? FieldCodec<T>::get(*f) : Value(); }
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
    static Value get(std::vector<E>& f) {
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
    static Value get(std::array<E, N>& f) {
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
    static Value get(T& f) { return Value::Record{&typeInfoOf<T>(), &f}; }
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

/// A record that the code owns and points to (an action of an input set): read through, never
/// replaced from a scene, since the owner decides what it points to.
template <RecordType T> struct FieldCodec<T*> {
    static Value get(T* const& f) { return f ? Value(Value::Record{&typeInfoOf<T>(), f}) : Value(); }
    static void set(T*&, const Value&, ValueContext&) { throw FieldError("is set by the code that owns it"); }
};

/// A record owned through a pointer: the same as a pointer to it.
template <RecordType T> struct FieldCodec<std::unique_ptr<T>> {
    static Value get(std::unique_ptr<T>& f) { return FieldCodec<T*>::get(f.get()); }
    static void set(std::unique_ptr<T>&, const Value&, ValueContext&) {
        throw FieldError("is set by the code that owns it");
    }
};

} // namespace engine
