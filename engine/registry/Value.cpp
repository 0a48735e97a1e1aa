#include "engine/registry/Value.h"

#include "engine/core/NumberText.h"
#include "engine/registry/TypeInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {

std::string Value::kindName() const {
    struct Namer {
        std::string operator()(std::monostate) const { return "nothing"; }
        std::string operator()(bool) const { return "a boolean"; }
        std::string operator()(std::int64_t) const { return "an integer"; }
        std::string operator()(double) const { return "a number"; }
        std::string operator()(const std::string&) const { return "a string"; }
        std::string operator()(SceneObject*) const { return "an object"; }
        std::string operator()(Component*) const { return "a component"; }
        std::string operator()(const Record&) const { return "a record"; }
        std::string operator()(const List&) const { return "a list"; }
        std::string operator()(const Map&) const { return "an object with fields"; }
    };
    return std::visit(Namer{}, data_);
}

std::string Value::describe() const {
    struct Writer {
        std::string operator()(std::monostate) const { return "none"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(std::int64_t i) const { return numberText(i); }
        std::string operator()(double d) const { return numberText(d); }
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
        std::string operator()(SceneObject* o) const { return o ? o->path() : "none"; }
        std::string operator()(Component* c) const {
            return c ? c->object().path() + "#" + c->typeInfo().name : "none";
        }
        std::string operator()(const Record& r) const { return r.type ? r.type->name : "record"; }
        std::string operator()(const List& l) const {
            std::string s = "[";
            for (size_t i = 0; i < l.size(); ++i) s += (i ? ", " : "") + l[i].describe();
            return s + "]";
        }
        std::string operator()(const Map& m) const {
            std::string s = "{";
            for (size_t i = 0; i < m.size(); ++i) s += (i ? ", " : "") + m[i].first + ": " + m[i].second.describe();
            return s + "}";
        }
    };
    return std::visit(Writer{}, data_);
}

} // namespace engine
