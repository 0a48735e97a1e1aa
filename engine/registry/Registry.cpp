#include "engine/registry/Registry.h"

#include <map>
#include <string>

namespace engine {
namespace {

std::map<std::string, const TypeInfo*, std::less<>>& types() {
    static std::map<std::string, const TypeInfo*, std::less<>> all;
    return all;
}

} // namespace

bool Registry::add(const TypeInfo& type) {
    types()[type.name] = &type;
    return true;
}

const TypeInfo* Registry::find(std::string_view name) {
    auto it = types().find(name);
    return it == types().end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> Registry::all() {
    std::vector<const TypeInfo*> list;
    for (auto& [name, type] : types()) list.push_back(type);
    return list;
}

} // namespace engine
