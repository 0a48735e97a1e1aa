#pragma once
#include <functional>
#include <string>
#include <type_traits>

#include "engine/registry/Registry.h"
#include "engine/scene/SceneCodecs.h"

namespace engine {

/// The one place where a class names its fields and operations. A class writes
///     static void describe(Describe<PhaseChange>& d) {
///         d.field("onTutorial", &PhaseChange::onTutorial);
///         d.op("SkipTutorial", &PhaseChange::SkipTutorial);
///     }
/// and the scene loader, the UI's click bindings and the scenario runner all read it.
template <class T> class Describe {
public:
    explicit Describe(TypeInfo& info) : info_(info) {}

    /// A field held by each instance (members of a base class too).
    template <class F, class C>
        requires std::is_base_of_v<C, T>
    Describe& field(std::string name, F C::*member) {
        info_.fields.push_back(FieldInfo{
            std::move(name), false,
            [member](void* self) { return FieldCodec<F>::get(static_cast<T*>(self)->*member); },
            [member](void* self, const Value& v, ValueContext& context) {
                FieldCodec<F>::set(static_cast<T*>(self)->*member, v, context);
            }});
        return *this;
    }

    /// A field held by each instance that scenes and scenarios may read but not write: the class
    /// keeps it right itself (an action's enabled flag changes only through Enable and Disable).
    template <class F, class C>
        requires std::is_base_of_v<C, T>
    Describe& readOnly(std::string name, F C::*member) {
        info_.fields.push_back(FieldInfo{
            std::move(name), false,
            [member](void* self) { return FieldCodec<F>::get(static_cast<T*>(self)->*member); },
            [](void*, const Value&, ValueContext&) { throw FieldError("is read-only"); }});
        return *this;
    }

    /// A value the class works out or passes on rather than holds, read through GETTER. A getter
    /// that answers by value must not answer a record (its address would not outlive the read);
    /// one that answers a reference may.
    template <class C, class R>
        requires std::is_base_of_v<C, T>
    Describe& property(std::string name, R (C::*getter)() const) {
        info_.fields.push_back(FieldInfo{std::move(name), false, reader(getter),
                                         [](void*, const Value&, ValueContext&) { throw FieldError("is read-only"); }});
        return *this;
    }

    /// The same, written through SETTER, which gets the whole new value.
    template <class C, class R, class A>
        requires std::is_base_of_v<C, T>
    Describe& property(std::string name, R (C::*getter)() const, void (C::*setter)(A)) {
        using Arg = std::remove_cvref_t<A>;
        info_.fields.push_back(FieldInfo{
            std::move(name), false, reader(getter), [setter](void* self, const Value& v, ValueContext& context) {
                Arg value{};
                FieldCodec<Arg>::set(value, v, context);
                (static_cast<T*>(self)->*setter)(std::move(value));
            }});
        return *this;
    }

    /// A static field of the class, shared by all instances and kept across scene loads.
    template <class F> Describe& staticField(std::string name, F* variable) {
        info_.fields.push_back(FieldInfo{
            std::move(name), true, [variable](void*) { return FieldCodec<F>::get(*variable); },
            [variable](void*, const Value& v, ValueContext& context) { FieldCodec<F>::set(*variable, v, context); }});
        return *this;
    }

    /// A constant of the class: it can be read, and writing it is an error.
    template <class F> Describe& constant(std::string name, const F* value) {
        info_.fields.push_back(FieldInfo{
            std::move(name), true, [value](void*) { return FieldCodec<F>::get(*value); },
            [](void*, const Value&, ValueContext&) { throw FieldError("a constant cannot be written"); }});
        return *this;
    }

    /// An operation without an argument.
    template <class C>
        requires std::is_base_of_v<C, T>
    Describe& op(std::string name, void (C::*fn)()) {
        info_.operations.push_back(OperationInfo{
            std::move(name), false, [fn](void* self, const Value& argument, ValueContext&) {
                if (!argument.isNull()) throw FieldError("takes no argument");
                (static_cast<T*>(self)->*fn)();
            }});
        return *this;
    }

    /// An operation without an argument that also answers its caller in code (whether a save
    /// was written, say); a button or a scenario that runs it drops the answer.
    template <class C, class R>
        requires(std::is_base_of_v<C, T> && !std::is_void_v<R>)
    Describe& op(std::string name, R (C::*fn)()) {
        info_.operations.push_back(OperationInfo{
            std::move(name), false, [fn](void* self, const Value& argument, ValueContext&) {
                if (!argument.isNull()) throw FieldError("takes no argument");
                static_cast<void>((static_cast<T*>(self)->*fn)());
            }});
        return *this;
    }

    /// An operation with one argument (a number, a string, a boolean, an asset, a reference).
    template <class C, class A>
        requires std::is_base_of_v<C, T>
    Describe& op(std::string name, void (C::*fn)(A)) {
        using Arg = std::remove_cvref_t<A>;
        info_.operations.push_back(OperationInfo{
            std::move(name), true, [fn](void* self, const Value& argument, ValueContext& context) {
                Arg value{};
                FieldCodec<Arg>::set(value, argument, context);
                (static_cast<T*>(self)->*fn)(value);
            }});
        return *this;
    }

private:
    // Whether a value of V carries records inside it, whose addresses a read hands out.
    template <class V> static constexpr bool holdsRecordsByValue() {
        if constexpr (RecordType<V>) return true;
        else if constexpr (requires { typename V::value_type; } && !std::is_same_v<V, std::string>)
            return holdsRecordsByValue<typename V::value_type>();
        else return false;
    }

    template <class C, class R> static std::function<Value(void*)> reader(R (C::*getter)() const) {
        using V = std::remove_cvref_t<R>;
        return [getter](void* self) {
            if constexpr (std::is_lvalue_reference_v<R>) {
                return FieldCodec<V>::get(const_cast<V&>((static_cast<const T*>(self)->*getter)()));
            } else {
                static_assert(!holdsRecordsByValue<V>(), "a property that answers records must answer a reference to them");
                V value = (static_cast<const T*>(self)->*getter)();
                return FieldCodec<V>::get(value);
            }
        };
    }

    TypeInfo& info_;
};

/// The registered description of T, built from T::describe on first use.
template <class T> const TypeInfo& typeInfoOf() {
    static const TypeInfo info = [] {
        TypeInfo t;
        t.name = T::kTypeName;
        if constexpr (std::is_base_of_v<Component, T>) {
            t.isComponent = true;
            // A class that declares no update of its own names Component's, whose type says so.
            t.hasUpdate = !std::is_same_v<decltype(&T::update), void (Component::*)()>;
            if constexpr (!std::is_abstract_v<T>) t.make = [] { return std::unique_ptr<Component>(new T()); };
            t.self = [](Component* c) -> void* { return static_cast<T*>(c); };
        }
        Describe<T> d(t);
        T::describe(d);
        return t;
    }();
    return info;
}

} // namespace engine

/// Registers a component class (with NOVELA_COMPONENT in its body); put it in its source file,
/// inside the class's namespace.
#define NOVELA_REGISTER(Class)                                                                      \
    const ::engine::TypeInfo& Class::typeInfo() const { return ::engine::typeInfoOf<Class>(); }     \
    [[maybe_unused]] static const bool novelaRegistered##Class = ::engine::Registry::add(::engine::typeInfoOf<Class>());

/// Registers a record type (with NOVELA_RECORD in its body).
#define NOVELA_REGISTER_RECORD(Class)                                                               \
    [[maybe_unused]] static const bool novelaRegistered##Class = ::engine::Registry::add(::engine::typeInfoOf<Class>());
