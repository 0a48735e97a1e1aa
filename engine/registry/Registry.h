#pragma once
#include <string_view>

#include "engine/core/Error.h"
#include "engine/registry/TypeInfo.h"

namespace engine {

/// A type whose registration would make a name ambiguous: two types of one name, or one type
/// with two fields or two operations of one name.
class RegistryError : public Error {
public:
    using Error::Error;
};

/// Every registered component class and record type, by name. Classes register themselves with
/// NOVELA_REGISTER in their source file.
class Registry {
public:
    /// Adds a type; returns true so that it can initialise a static. Throws RegistryError when a
    /// name would be declared twice; from a static initialiser that ends the program at start-up
    /// with the message, before any scene could silently reach the wrong field.
    static bool add(const TypeInfo& type);
    /// The type of that name, or null.
    static const TypeInfo* find(std::string_view name);
};

} // namespace engine
