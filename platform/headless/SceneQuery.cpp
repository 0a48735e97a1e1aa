/*
 * Turns the dotted names of a scenario line into live fields, operations and objects of the active
 * scene, using the type registry. A name is cut into a class reference and the rest; the first
 * field comes from a static field or from a component, and the remaining steps are applied one by
 * one to the value reached so far. A write walks the same way, but stops one step short and sets
 * the last field on whatever holds it. Names that find nothing end in a QueryError, and a
 * FieldError from a set or a call becomes one too. Nothing is cached, so a lookup sees the scene
 * active at that moment.
 */
#include "platform/headless/SceneQuery.h"

#include <charconv>

#include "engine/Engine.h"
#include "engine/registry/Registry.h"
#include "engine/scene/SceneContext.h"
#include "engine/scene/ValueText.h"

namespace headless {

using engine::Component;
using engine::FieldError;
using engine::FieldInfo;
using engine::TypeInfo;
using engine::Value;

namespace {

/// One step after the first field: .name, .count or [I].
struct Step {
    // `.count` is parsed as a Name too; apply decides whether it means a field or a list's length.
    enum class Kind { Name, Index } kind;
    std::string name;
    size_t index = 0;
};

// FROM is where the first field's name ends, so it points at a `.`, a `[` or the end of TEXT;
// WHOLE serves the messages. With "items[2].label" and FROM 5 the result is Index 2, then Name
// label.
std::vector<Step> parseSteps(const std::string& text, size_t from, const std::string& whole) {
    std::vector<Step> steps;
    size_t i = from;
    while (i < text.size()) {
        if (text[i] == '.') {
            size_t end = text.find_first_of(".[", i + 1);
            if (end == std::string::npos) end = text.size();
            // Catches "a..b", "a.[0]" and a dot at the very end.
            if (end == i + 1) throw QueryError("an empty name in " + whole);
            steps.push_back({Step::Kind::Name, text.substr(i + 1, end - i - 1)});
            i = end;
        } else if (text[i] == '[') {
            const size_t close = text.find(']', i);
            if (close == std::string::npos) throw QueryError("an unclosed [ in " + whole);
            size_t index = 0;
            const char* b = text.data() + i + 1;
            const char* e = text.data() + close;
            auto [end, ec] = std::from_chars(b, e, index);
            // The number must fill the brackets: "[]", "[-1]", "[1x]" and an index too large for
            // size_t all fail here.
            if (ec != std::errc() || end != e) throw QueryError("a bad index in " + whole);
            steps.push_back({Step::Kind::Index, "", index});
            i = close + 1;
        } else {
            // Reached when something other than `.` or `[` follows a `]`, as in "a[0]b".
            throw QueryError("cannot read " + whole);
        }
    }
    return steps;
}

/// Something that holds named fields: a component or a record.
struct Holder {
    const TypeInfo* type;
    void* self;
};

const FieldInfo& fieldOf(const Holder& h, const std::string& name) {
    const FieldInfo* f = h.type->field(name);
    if (!f) throw QueryError(h.type->name + " has no field " + name);
    return *f;
}

// The pointer comes from the type info's self and not from a plain cast of &c, since a base's
// address may differ from that of the whole object.
Holder holderOf(Component& c) { return {&c.typeInfo(), c.typeInfo().self(&c)}; }

/// The static field NAME of the class REF names (a bare TYPE), or null. A static field lives for
/// the whole process, so it is read and written in scenes where no instance of its class exists.
const FieldInfo* staticFieldOf(const std::string& ref, const std::string& name) {
    // A `#` names one object's component, so such a reference goes through the instance even for a
    // static field.
    if (ref.find('#') != std::string::npos) return nullptr;
    const TypeInfo* type = engine::Registry::find(ref);
    const FieldInfo* f = type ? type->field(name) : nullptr;
    return f && f->isStatic ? f : nullptr;
}

/// Applies one step to a value.
Value apply(const Value& v, const Step& step, const std::string& whole) {
    if (step.kind == Step::Kind::Index) {
        if (!v.isList()) throw QueryError("[" + std::to_string(step.index) + "] needs a list in " + whole);
        if (step.index >= v.asList().size())
            throw QueryError("index " + std::to_string(step.index) + " is past the end (count " +
                             std::to_string(v.asList().size()) + ") in " + whole);
        return v.asList()[step.index];
    }
    if (v.isRecord()) {
        Holder h{v.asRecord().type, v.asRecord().address};
        // A record's own field called count is read like any other. Another missing name throws in
        // fieldOf, while a missing count falls through to the checks below.
        if (h.type->field(step.name) || step.name != "count") return fieldOf(h, step.name).get(h.self);
    }
    // A null component reference fails this test and ends in the error below instead of being
    // dereferenced.
    if (v.isComponent() && v.asComponent()) return fieldOf(holderOf(*v.asComponent()), step.name).get(holderOf(*v.asComponent()).self);
    if (step.name == "count" && v.isList()) return std::int64_t(v.asList().size());
    throw QueryError("." + step.name + " does not apply to " + v.kindName() + " in " + whole);
}

} // namespace

// Object paths may hold dots, so with a `#` the search for the dot starts there:
// "Menu.v2/Title#Label.text" gives "Menu.v2/Title#Label" and "text". Without a dot the rest is
// empty, which read, write and call refuse.
SceneQuery::Split SceneQuery::split(const std::string& text) const {
    const size_t hash = text.find('#');
    const size_t dot = text.find('.', hash == std::string::npos ? 0 : hash);
    if (dot == std::string::npos) return {text, ""};
    return {text.substr(0, dot), text.substr(dot + 1)};
}

// Without a `#`, the word before the first dot must be a registered type. An object named
// "Door.left" therefore stays a path as long as no type is called Door.
bool SceneQuery::looksLikeField(const std::string& text) const {
    const size_t dot = text.find('.');
    if (dot == std::string::npos) return false;
    return text.find('#') != std::string::npos || engine::Registry::find(text.substr(0, dot)) != nullptr;
}

Component& SceneQuery::component(const std::string& ref) const {
    engine::Scene* scene = engine_.activeScene();
    if (!scene) throw QueryError("no scene is loaded");
    const size_t hash = ref.find('#');
    const std::string typeName = hash == std::string::npos ? ref : ref.substr(hash + 1);
    const TypeInfo* type = engine::Registry::find(typeName);
    if (!type || !type->isComponent) throw QueryError("unknown component type " + typeName);
    engine::SceneObject* from = &scene->root();
    if (hash != std::string::npos) {
        const std::string path = ref.substr(0, hash);
        from = scene->findIncludingHidden(path);
        if (!from) throw QueryError("no object " + path);
    }
    Component* c = from->componentOfType(*type);
    if (!c) throw QueryError("no " + typeName + (hash == std::string::npos ? " in the scene" : " on " + ref.substr(0, hash)));
    return *c;
}

Value SceneQuery::read(const std::string& refField) const {
    const Split s = split(refField);
    if (s.rest.empty()) throw QueryError(refField + " names no field");
    const size_t end = s.rest.find_first_of(".[");
    const std::string first = s.rest.substr(0, end);
    Value v;
    // Tried before component(), which would throw when the scene holds no instance.
    if (const FieldInfo* shared = staticFieldOf(s.ref, first)) {
        v = shared->get(nullptr);
    } else {
        Component& c = component(s.ref);
        v = fieldOf(holderOf(c), first).get(holderOf(c).self);
    }
    for (const Step& step : parseSteps(s.rest, end == std::string::npos ? s.rest.size() : end, refField))
        v = apply(v, step, refField);
    return v;
}

void SceneQuery::write(const std::string& refField, const Value& value) const {
    const Split s = split(refField);
    if (s.rest.empty()) throw QueryError(refField + " names no field");
    const size_t end = s.rest.find_first_of(".[");
    const std::string first = s.rest.substr(0, end);
    auto steps = parseSteps(s.rest, end == std::string::npos ? s.rest.size() : end, refField);
    if (!engine_.activeScene()) throw QueryError("no scene is loaded");
    // SHARED is set only when there are no steps, so the walk below never starts from the null
    // holder.
    const FieldInfo* shared = steps.empty() ? staticFieldOf(s.ref, first) : nullptr;
    Holder holder = shared ? Holder{nullptr, nullptr} : holderOf(component(s.ref));
    std::string name = first;
    if (!steps.empty()) {
        // Walk to the record or component that holds the last named field.
        if (steps.back().kind != Step::Kind::Name) throw QueryError("set needs a field name last in " + refField);
        Value v = fieldOf(holder, first).get(holder.self);
        // Stops before the last step, which names the field to set. For "A.items[1].label" the
        // loop applies [1], and label is then set on that record.
        for (size_t i = 0; i + 1 < steps.size(); ++i) v = apply(v, steps[i], refField);
        if (v.isRecord()) holder = {v.asRecord().type, v.asRecord().address};
        else if (v.isComponent() && v.asComponent()) holder = holderOf(*v.asComponent());
        else throw QueryError("cannot set a field of " + v.kindName() + " in " + refField);
        name = steps.back().name;
    }
    engine::SceneContext context(*engine_.activeScene());
    try {
        if (shared) shared->set(nullptr, value, context);
        else fieldOf(holder, name).set(holder.self, value, context);
    } catch (const FieldError& e) {
        // Puts the name in front of the field's own message, giving "SandboxCounter.count:
        // expected an integer, found a string".
        throw QueryError(refField + ": " + e.what());
    }
}

void SceneQuery::call(const std::string& refOperation, const Value& argument) const {
    const Split s = split(refOperation);
    if (s.rest.empty()) throw QueryError(refOperation + " names no operation");
    Component& c = component(s.ref);
    const engine::OperationInfo* op = c.typeInfo().operation(s.rest);
    if (!op) throw QueryError(c.typeInfo().name + " has no operation " + s.rest);
    if (op->takesArgument && argument.isNull()) throw QueryError(s.rest + " needs an argument");
    // component() has already thrown if there was no active scene, so the pointer is not null
    // here.
    engine::SceneContext context(*engine_.activeScene());
    try {
        op->call(c.typeInfo().self(&c), argument, context);
    } catch (const FieldError& e) {
        throw QueryError(refOperation + ": " + e.what());
    }
}

Target SceneQuery::target(const std::string& target) const {
    engine::Scene* scene = engine_.activeScene();
    if (!scene) throw QueryError("no scene is loaded");
    if (looksLikeField(target)) {
        const Value v = read(target);
        if (v.isObject() && v.asObject()) return {v.asObject(), nullptr};
        if (v.isComponent() && v.asComponent()) return {&v.asComponent()->object(), v.asComponent()};
        // Also reached by a null object or component reference, so the returned object is not
        // null.
        throw QueryError(target + " refers to no object (it holds " + engine::valueText(v) + ")");
    }
    engine::SceneObject* o = scene->findIncludingHidden(target);
    if (!o) throw QueryError("no object " + target);
    return {o, nullptr};
}

} // namespace headless
