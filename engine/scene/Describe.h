#pragma once
#include <string>
#include <type_traits>
#include <utility>

#include "engine/registry/Registry.h"
#include "engine/scene/SceneCodecs.h"

namespace engine {

/// The one place where a class names its fields and operations. Its source file writes
///     void PhaseChange::describe(Describe<PhaseChange>& d) {
///         d.field("onTutorial", &PhaseChange::onTutorial);
///         d.op("SkipTutorial", &PhaseChange::SkipTutorial);
///     }
///     NOVELA_REGISTER(PhaseChange)
/// and the scene loader, the UI's click bindings and the scenario runner all read it.
///
/// Each field keeps its member pointer (or getter, or static's address) in an AccessTarget and
/// two plain functions made for its type that read and write through it.
template <class T> class Describe {
public:
    explicit Describe(TypeInfo& info) : info_(info) {}

    /// T derives from the registered component class B: B's fields and operations come first,
    /// and `as<B>()` finds a T.
    template <class B>
        requires(std::is_base_of_v<Component, B> && std::is_base_of_v<B, T> && !std::is_same_v<B, T>)
    Describe& base() {
        const TypeInfo& b = typeInfoOf<B>();
        info_.base = &b;
        info_.fields.insert(info_.fields.begin(), b.fields.begin(), b.fields.end());
        info_.operations.insert(info_.operations.begin(), b.operations.begin(), b.operations.end());
        return *this;
    }

    /// A field held by each instance (members of a base class too).
    template <class F, class C>
        requires std::is_base_of_v<C, T>
    Describe& field(std::string name, F C::*member) {
        return addField(std::move(name), false, AccessTarget::of(member), &readMember<F, C>, &writeMember<F, C>);
    }

    /// The same, for a plain value (a number, a point) that CHECK must accept before it is
    /// written: it throws FieldError saying what the value must be (engine/registry/FieldChecks.h).
    template <class F, class C>
        requires std::is_base_of_v<C, T>
    Describe& field(std::string name, F C::*member, std::type_identity_t<void (*)(const F&)> check) {
        return addField(std::move(name), false, AccessTarget::of(Checked<F, C>{member, check}), &readChecked<F, C>,
                        &writeChecked<F, C>);
    }

    /// A field held by each instance that scenes and scenarios may read but not write: the class
    /// keeps it right itself (an action's enabled flag changes only through Enable and Disable).
    template <class F, class C>
        requires std::is_base_of_v<C, T>
    Describe& readOnly(std::string name, F C::*member) {
        return addField(std::move(name), false, AccessTarget::of(member), &readMember<F, C>, &refuse<kReadOnly>);
    }

    /// A value the class works out or passes on rather than holds, read through GETTER. A getter
    /// that answers by value must not answer a record (its address would not outlive the read);
    /// one that answers a reference may.
    template <class C, class R>
        requires std::is_base_of_v<C, T>
    Describe& property(std::string name, R (C::*getter)() const) {
        return addField(std::move(name), false, AccessTarget::of(getter), &readGetter<C, R>, &refuse<kReadOnly>);
    }

    /// The same, written through SETTER, which gets the whole new value.
    template <class C, class R, class A>
        requires std::is_base_of_v<C, T>
    Describe& property(std::string name, R (C::*getter)() const, void (C::*setter)(A)) {
        return addField(std::move(name), false, AccessTarget::of(Property<C, R, A>{getter, setter}),
                        &readProperty<C, R, A>, &writeProperty<C, R, A>);
    }

    /// A static field of the class, shared by all instances and kept across scene loads.
    template <class F> Describe& staticField(std::string name, F* variable) {
        return addField(std::move(name), true, AccessTarget::of(variable), &readStatic<F>, &writeStatic<F>);
    }

    /// A constant of the class: it can be read, and writing it is an error.
    template <class F> Describe& constant(std::string name, const F* value) {
        return addField(std::move(name), true, AccessTarget::of(value), &readStatic<const F>, &refuse<kConstant>);
    }

    /// An operation without an argument.
    template <class C>
        requires std::is_base_of_v<C, T>
    Describe& op(std::string name, void (C::*fn)()) {
        return addOperation(std::move(name), false, AccessTarget::of(fn), &callPlain<C, void>);
    }

    /// An operation without an argument that also answers its caller in code (whether a save
    /// was written, say); a button or a scenario that runs it drops the answer.
    template <class C, class R>
        requires(std::is_base_of_v<C, T> && !std::is_void_v<R>)
    Describe& op(std::string name, R (C::*fn)()) {
        return addOperation(std::move(name), false, AccessTarget::of(fn), &callPlain<C, R>);
    }

    /// An operation with one argument (a number, a string, a boolean, an asset, a reference).
    template <class C, class A>
        requires std::is_base_of_v<C, T>
    Describe& op(std::string name, void (C::*fn)(A)) {
        return addOperation(std::move(name), true, AccessTarget::of(fn), &callWithArgument<C, A>);
    }

private:
    template <class F, class C> struct Checked {
        F C::*member;
        void (*check)(const F&);
    };
    template <class C, class R, class A> struct Property {
        R (C::*getter)() const;
        void (C::*setter)(A);
    };

    static constexpr const char kReadOnly[] = "is read-only";
    static constexpr const char kConstant[] = "a constant cannot be written";

    Describe& addField(std::string name, bool isStatic, AccessTarget target, FieldInfo::Reader read,
                       FieldInfo::Writer write) {
        info_.fields.push_back(FieldInfo{std::move(name), isStatic, target, read, write});
        return *this;
    }
    Describe& addOperation(std::string name, bool takesArgument, AccessTarget target, OperationInfo::Caller invoke) {
        info_.operations.push_back(OperationInfo{std::move(name), takesArgument, target, invoke});
        return *this;
    }

    /// The T at SELF: a component is passed as its Component address, a record as its own.
    static T& holder(void* self) {
        if constexpr (std::is_base_of_v<Component, T>) return static_cast<T&>(*static_cast<Component*>(self));
        else return *static_cast<T*>(self);
    }

    template <class F, class C> static Value readMember(const AccessTarget& target, void* self) {
        return FieldCodec<F>::get(holder(self).*(target.as<F C::*>()));
    }
    template <class F, class C>
    static void writeMember(const AccessTarget& target, void* self, const Value& v, ValueContext& context) {
        FieldCodec<F>::set(holder(self).*(target.as<F C::*>()), v, context);
    }

    template <class F, class C> static Value readChecked(const AccessTarget& target, void* self) {
        return FieldCodec<F>::get(holder(self).*(target.as<Checked<F, C>>().member));
    }
    // The value is converted and checked before it is written, so a refused one changes nothing.
    template <class F, class C>
    static void writeChecked(const AccessTarget& target, void* self, const Value& v, ValueContext& context) {
        const auto checked = target.as<Checked<F, C>>();
        F value{};
        FieldCodec<F>::set(value, v, context);
        checked.check(value);
        holder(self).*(checked.member) = std::move(value);
    }

    template <class C, class R> static Value readGetter(const AccessTarget& target, void* self) {
        return readThrough<C, R>(target.as<R (C::*)() const>(), self);
    }
    template <class C, class R, class A> static Value readProperty(const AccessTarget& target, void* self) {
        return readThrough<C, R>(target.as<Property<C, R, A>>().getter, self);
    }
    template <class C, class R, class A>
    static void writeProperty(const AccessTarget& target, void* self, const Value& v, ValueContext& context) {
        std::remove_cvref_t<A> value{};
        FieldCodec<std::remove_cvref_t<A>>::set(value, v, context);
        (holder(self).*(target.as<Property<C, R, A>>().setter))(std::move(value));
    }

    template <class F> static Value readStatic(const AccessTarget& target, void*) {
        return FieldCodec<std::remove_const_t<F>>::get(*target.as<F*>());
    }
    template <class F>
    static void writeStatic(const AccessTarget& target, void*, const Value& v, ValueContext& context) {
        FieldCodec<F>::set(*target.as<F*>(), v, context);
    }

    template <const char* Why> static void refuse(const AccessTarget&, void*, const Value&, ValueContext&) {
        throw FieldError(Why);
    }

    static void refuseArgument(const Value& argument) {
        if (!argument.isNull()) throw FieldError("takes no argument");
    }
    template <class C, class R>
    static void callPlain(const AccessTarget& target, void* self, const Value& argument, ValueContext&) {
        refuseArgument(argument);
        static_cast<void>((holder(self).*(target.as<R (C::*)()>()))());
    }
    template <class C, class A>
    static void callWithArgument(const AccessTarget& target, void* self, const Value& argument, ValueContext& context) {
        std::remove_cvref_t<A> value{};
        FieldCodec<std::remove_cvref_t<A>>::set(value, argument, context);
        (holder(self).*(target.as<void (C::*)(A)>()))(value);
    }

    // Whether a value of V carries records inside it, whose addresses a read hands out.
    template <class V> static constexpr bool holdsRecordsByValue() {
        if constexpr (RecordType<V>) return true;
        else if constexpr (requires { typename V::value_type; } && !std::is_same_v<V, std::string>)
            return holdsRecordsByValue<typename V::value_type>();
        else return false;
    }

    template <class C, class R> static Value readThrough(R (C::*getter)() const, void* self) {
        using V = std::remove_cvref_t<R>;
        const T& object = holder(self);
        if constexpr (std::is_lvalue_reference_v<R>) {
            return FieldCodec<V>::get(const_cast<V&>((object.*getter)()));
        } else {
            static_assert(!holdsRecordsByValue<V>(), "a property that answers records must answer a reference to them");
            V value = (object.*getter)();
            return FieldCodec<V>::get(value);
        }
    }

    TypeInfo& info_;
};

/// T's description, built from T::describe. Only T's registration calls it, once; everything
/// else asks typeInfoOf<T>().
template <class T> TypeInfo describedType() {
    TypeInfo t;
    t.name = T::kTypeName;
    if constexpr (std::is_base_of_v<Component, T>) {
        t.isComponent = true;
        // A class that declares no update of its own names Component's, whose type says so.
        t.hasUpdate = !std::is_same_v<decltype(&T::update), void (Component::*)()>;
        // A base (abstract, or made only by the classes below it) is never placed on its own.
        if constexpr (std::is_default_constructible_v<T>) t.make = [] { return std::unique_ptr<Component>(new T()); };
    }
    Describe<T> d(t);
    T::describe(d);
    return t;
}

} // namespace engine

/// Registers a record type (with NOVELA_RECORD in its body); put it in its source file, inside
/// the type's namespace, after its describe().
#define NOVELA_REGISTER_RECORD(Class)                                                               \
    const ::engine::TypeInfo& Class::registeredType() {                                            \
        static const ::engine::TypeInfo info = ::engine::describedType<Class>();                   \
        return info;                                                                               \
    }                                                                                              \
    [[maybe_unused]] static const bool novelaRegistered##Class = ::engine::Registry::add(Class::registeredType());

/// Registers a component class (with NOVELA_COMPONENT in its body), in the same way.
#define NOVELA_REGISTER(Class)                                                                      \
    const ::engine::TypeInfo& Class::typeInfo() const { return registeredType(); }                 \
    NOVELA_REGISTER_RECORD(Class)
