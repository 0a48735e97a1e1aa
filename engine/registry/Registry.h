#pragma once
#include <string_view>
#include <vector>

#include "engine/registry/TypeInfo.h"

namespace engine {

/// Every registered component class and record type, by name. Classes register themselves with
/// NOVELA_REGISTER in their source file.
class Registry {
public:
    /// Adds a type; returns true so that it can initialise a static.
    static bool add(const TypeInfo& type);
    /// The type of that name, or null.
    static const TypeInfo* find(std::string_view name);
    /// Every registered type, in no particular order.
    static std::vector<const TypeInfo*> all();
};

} // namespace engine
