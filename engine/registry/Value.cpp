/*
 * Names the kind of value held, for messages such as those of throwExpected, by visiting the
 * variant with one overload per alternative.
 */
#include "engine/registry/Value.h"

namespace engine {

std::string Value::kindName() const {
    struct Namer {
        std::string operator()(std::monostate) const { return "nothing"; }
        std::string operator()(bool) const { return "a boolean"; }
        std::string operator()(std::int64_t) const { return "an integer"; }
        std::string operator()(double) const { return "a number"; }
        std::string operator()(const std::string&) const { return "a string"; }
        // Pointers need their own overloads: without this one, a SceneObject* would convert to
        // bool and be named "a boolean".
        std::string operator()(SceneObject*) const { return "an object"; }
        std::string operator()(Component*) const { return "a component"; }
        std::string operator()(const Record&) const { return "a record"; }
        std::string operator()(const List&) const { return "a list"; }
        std::string operator()(const Map&) const { return "an object with fields"; }
    };
    return std::visit(Namer{}, data_);
}

} // namespace engine
