/*
 * Keeps one table from type name to description, which add fills and find searches. It stores
 * pointers only, so an added TypeInfo must stay alive as long as lookups can reach it.
 */
#include "engine/registry/Registry.h"

#include <map>
#include <set>
#include <string>

namespace engine {
namespace {

// Built on the first call, so static initialisers in other source files can register in whatever
// order they run.
std::map<std::string, const TypeInfo*, std::less<>>& types() {
    static std::map<std::string, const TypeInfo*, std::less<>> all;
    return all;
}

template <class Member> void refuseTwice(const TypeInfo& type, const std::vector<Member>& members, const char* kind) {
    std::set<std::string_view> seen;
    for (const Member& m : members)
        if (!seen.insert(m.name).second)
            throw RegistryError(type.name + " declares the " + kind + " " + m.name + " twice");
}

} // namespace

bool Registry::add(const TypeInfo& type) {
    refuseTwice(type, type.fields, "field");
    refuseTwice(type, type.operations, "operation");
    // emplace leaves an existing entry alone, so adding the same object again passes.
    auto [it, added] = types().emplace(type.name, &type);
    if (!added && it->second != &type) throw RegistryError("two types are registered as " + type.name);
    return true;
}

const TypeInfo* Registry::find(std::string_view name) {
    auto it = types().find(name);
    return it == types().end() ? nullptr : it->second;
}

} // namespace engine
