#pragma once
#include <functional>
#include <memory>
#include "engine/core/Error.h"
#include <string>
#include <string_view>
#include <vector>

#include "engine/registry/Value.h"

namespace engine {

class Component;
class SceneObject;
class ValueContext;

/// A field value that cannot be used: the text says why ("expected an integer, found a string").
class FieldError : public Error {
public:
    using Error::Error;
};

/// One registered field. `self` is the address of the object that holds it (unused for static
/// fields, which belong to their class).
struct FieldInfo {
    std::string name;
    bool isStatic = false;
    std::function<Value(void* self)> get;
    std::function<void(void* self, const Value&, ValueContext&)> set;
};

/// One registered operation, with no argument or one.
struct OperationInfo {
    std::string name;
    bool takesArgument = false;
    std::function<void(void* self, const Value& argument, ValueContext&)> call;
};

/// What the engine knows of a component class or a record type: its name, how to make one,
/// and its fields and operations, as the class declares them once in its describe().
struct TypeInfo {
    std::string name;
    bool isComponent = false;
    /// Whether the class (or a base below Component) has a per-frame step of its own; a frame
    /// calls only those that do.
    bool hasUpdate = true;
    std::function<std::unique_ptr<Component>()> make;
    /// The address that field accessors expect, for a component of this type.
    std::function<void*(Component*)> self;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    const FieldInfo* field(std::string_view fieldName) const;
    const OperationInfo* operation(std::string_view operationName) const;
};

} // namespace engine

/// Declares the registry hooks of a record type (a plain struct with fields); put it in its body.
#define NOVELA_RECORD(Class)                                                                        \
public:                                                                                            \
    static constexpr const char* kTypeName = #Class;                                               \
    static constexpr bool kIsRecord = true;
