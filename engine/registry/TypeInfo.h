#pragma once
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Error.h"
#include "engine/registry/Value.h"

namespace engine {

class Component;
class ValueContext;
struct TypeInfo;

template <class T> class Describe;

/// The registered description of T. It is made in T's own source file, from the describe() there
/// (NOVELA_REGISTER), so code that only needs the description (a cast, a lookup) includes no more
/// than this header.
template <class T> const TypeInfo& typeInfoOf() { return T::registeredType(); }

/// A field value that cannot be used: the text says why ("expected an integer, found a string").
class FieldError : public Error {
public:
    using Error::Error;
};

/// What a field's or an operation's accessors need to reach it (a member pointer, a static's
/// address, a getter and a setter), kept as plain bytes: every field then has one small shape,
/// and its accessors are plain functions that know which kind of pointer they stored.
class AccessTarget {
public:
    /// A target holding POINTER (a member pointer, an address, or a small struct of them).
    template <class P> static AccessTarget of(const P& pointer) {
        static_assert(std::is_trivially_copyable_v<P> && sizeof(P) <= kSize, "an accessor's target must be small");
        AccessTarget t;
        std::memcpy(t.bytes_, &pointer, sizeof pointer);
        return t;
    }
    /// The pointer it holds, as the accessor that stored it knows its type.
    template <class P> P as() const {
        P pointer;
        std::memcpy(&pointer, bytes_, sizeof pointer);
        return pointer;
    }

private:
    // Two pointers to member functions, the largest target (a property with a setter).
    static constexpr std::size_t kSize = 32;
    unsigned char bytes_[kSize] = {};
};

/// The address that field accessors and operations expect for component C: its address as a
/// Component, whatever class it has.
template <class C>
    requires std::is_base_of_v<Component, C>
void* selfOf(C* c) {
    return static_cast<void*>(static_cast<Component*>(c));
}

/// One registered field. `self` is the address of what holds it: for a component, its address
/// as a Component (so a base class's fields work on every class below it); for a record, the
/// record's. A static field belongs to its class and ignores it.
struct FieldInfo {
    using Reader = Value (*)(const AccessTarget&, void* self);
    using Writer = void (*)(const AccessTarget&, void* self, const Value&, ValueContext&);

    std::string name;
    bool isStatic = false;
    AccessTarget target;
    Reader read = nullptr;
    Writer write = nullptr;

    /// The field's value in SELF.
    Value get(void* self) const { return read(target, self); }
    template <class C>
        requires std::is_base_of_v<Component, C>
    Value get(C* component) const { return get(selfOf(component)); }
    /// Writes V into the field of SELF; throws FieldError when V does not fit.
    void set(void* self, const Value& v, ValueContext& context) const { write(target, self, v, context); }
    template <class C>
        requires std::is_base_of_v<Component, C>
    void set(C* component, const Value& v, ValueContext& context) const {
        set(selfOf(component), v, context);
    }
};

/// One registered operation, with no argument or one.
struct OperationInfo {
    using Caller = void (*)(const AccessTarget&, void* self, const Value& argument, ValueContext&);

    std::string name;
    bool takesArgument = false;
    AccessTarget target;
    Caller invoke = nullptr;

    /// Runs the operation on SELF (as for fields); throws FieldError when the argument does not fit.
    void call(void* self, const Value& argument, ValueContext& context) const {
        invoke(target, self, argument, context);
    }
    template <class C>
        requires std::is_base_of_v<Component, C>
    void call(C* component, const Value& argument, ValueContext& context) const {
        call(selfOf(component), argument, context);
    }
};

/// What the engine knows of a component class or a record type: its name, how to make one,
/// the registered class it derives from, and its fields and operations, as the class declares
/// them once in its describe().
struct TypeInfo {
    std::string name;
    bool isComponent = false;
    /// Whether the class (or a base below Component) has a per-frame step of its own; a frame
    /// calls only those that do.
    bool hasUpdate = true;
    /// The registered class this one derives from (a label's Graphic), or null.
    const TypeInfo* base = nullptr;
    /// Makes a component of this type; null for a class that cannot stand alone (a base).
    std::unique_ptr<Component> (*make)() = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    const FieldInfo* field(std::string_view fieldName) const;
    const OperationInfo* operation(std::string_view operationName) const;
    /// Whether this is TYPE or a class derived from it.
    bool is(const TypeInfo& type) const {
        for (const TypeInfo* t = this; t; t = t->base)
            if (t == &type) return true;
        return false;
    }
    /// selfOf(C), for the callers that hold the type.
    template <class C> static void* self(C* c) { return selfOf(c); }
};

} // namespace engine

/// Declares the registry hooks of a record type (a plain struct with fields); put it in its body
/// and define its describe() beside NOVELA_REGISTER_RECORD in its source file.
#define NOVELA_RECORD(Class)                                                                        \
public:                                                                                            \
    static constexpr const char* kTypeName = #Class;                                               \
    static constexpr bool kIsRecord = true;                                                        \
    static const ::engine::TypeInfo& registeredType();                                             \
    static void describe(::engine::Describe<Class>& d);
