/*
 * Turns a Value into text by visiting whichever alternative it holds. Lists and maps call
 * valueText again for their elements, so nested values come out in the same form as top-level
 * ones, while a record gives just its type's name. Null object and component pointers read "none",
 * the same as an empty value.
 */
#include "engine/scene/ValueText.h"

#include "engine/core/NumberText.h"
#include "engine/registry/TypeInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {

std::string valueText(const Value& value) {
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
        std::string operator()(const Value::Record& r) const { return r.type ? r.type->name : "record"; }
        std::string operator()(const Value::List& l) const {
            std::string s = "[";
            // The separator goes before each element but the first, so 1 and "a" give [1, "a"] and
            // an empty list gives [].
            for (size_t i = 0; i < l.size(); ++i) s += (i ? ", " : "") + valueText(l[i]);
            return s + "]";
        }
        std::string operator()(const Value::Map& m) const {
            std::string s = "{";
            for (size_t i = 0; i < m.size(); ++i) s += (i ? ", " : "") + m[i].first + ": " + valueText(m[i].second);
            return s + "}";
        }
    };
    return std::visit(Writer{}, value.data());
}

} // namespace engine
