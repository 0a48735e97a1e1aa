/*
 * Turns scene JSON into a live Scene in two stages: text is parsed into a shared SceneFile, and
 * each build fills a fresh Scene from it. The first build walks the JSON through Builder, which
 * checks it, writes every step into a ScenePlan and has PlanRunner carry the step out at once.
 * Once a build succeeds its plan is kept beside the JSON, and later builds replay it without
 * walking the JSON again. The plan points into that JSON, so the two live and die together in
 * SceneFile::Document.
 */
#include "engine/scene/SceneLoader.h"

#include <limits>
#include <utility>
#include <vector>

#include "engine/services/Services.h"
#include "engine/core/BoundedJson.h"
#include "engine/core/NumberText.h"
#include "engine/core/WholeFile.h"
#include "engine/registry/FieldCodec.h"
#include "engine/registry/Registry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScenePlan.h"

namespace engine {
namespace {

using Json = BoundedJson::Json;

// Recurses once per level of nesting, so it relies on the depth limit the parser puts on the
// document.
Value toValue(const Json& j) {
    switch (j.type()) {
    case Json::value_t::null: return {};
    case Json::value_t::boolean: return j.get<bool>();
    case Json::value_t::number_integer: return j.get<std::int64_t>();
    case Json::value_t::number_unsigned: {
        const std::uint64_t n = j.get<std::uint64_t>();
        // The parser types every non-negative whole number as unsigned, so a plain 5 comes this
        // way too. Value holds signed integers: 9223372036854775807 still fits, while one more
        // would turn negative in the cast and is refused.
        if (n > std::uint64_t(std::numeric_limits<std::int64_t>::max()))
            throw FieldError("the integer " + std::to_string(n) + " is out of range");
        return std::int64_t(n);
    }
    case Json::value_t::number_float: return j.get<double>();
    case Json::value_t::string: return j.get<std::string>();
    case Json::value_t::array: {
        Value::List list;
        for (auto& e : j) list.push_back(toValue(e));
        return list;
    }
    case Json::value_t::object: {
        Value::Map map;
        for (auto& [k, v] : j.items()) map.emplace_back(k, toValue(v));
        return map;
    }
    default: return {};
    }
}

/// The first build of a scene file: walks its JSON, checks every key and value, and writes the
/// plan down as it carries out each step, so that later builds replay the plan.
class Builder {
public:
    Builder(const std::string& file, Scene& scene, ScenePlan& plan) : plan_(plan), runner_(file, scene, &plan) {}

    void build(const Json& root) {
        if (!root.is_object()) fail({}, "the file must hold an object with \"objects\"");
        // Unknown keys are looked for first, so a misspelt "objcts" is reported by its name and
        // not as a missing list.
        for (auto& [key, v] : root.items())
            if (key != "objects") fail({}, "unknown key \"" + key + "\"");
        if (!root.contains("objects") || !root["objects"].is_array()) fail({}, "\"objects\" must be a list");
        objects(root["objects"]);
        // Must follow the walk: by now every object of the file has been made, also those standing
        // after a component that refers to them.
        runner_.finish();
    }

private:
    using Op = ScenePlan::Op;
    using Step = ScenePlan::Step;

    // Being noreturn lets callers such as valueOf end in a call to it without returning a value.
    [[noreturn]] void fail(const BuildPlace& place, const std::string& why) const { runner_.fail(place, why); }

    // The step is recorded first and run from the plan's own copy, the one a replay will use. If
    // running it throws, SceneLoader::build drops the half-written plan along with the scene.
    void run(const Step& step) {
        plan_.steps.push_back(step);
        runner_.run(plan_.steps.back());
    }

    /// Builds the objects of LIST and everything below them, parents before children and each
    /// list in order. The walk keeps its own stack rather than recursing, so that how deep
    /// objects nest costs heap, never call stack.
    void objects(const Json& list) {
        // One list being worked through: the index of its next element, and the number of the
        // object its elements go under.
        struct Level {
            const Json* list;
            std::size_t next;
            std::size_t parent;
        };
        // The file's top-level objects go under object number 0, the scene's root.
        std::vector<Level> stack{{&list, 0, 0}};
        while (!stack.empty()) {
            Level& level = stack.back();
            if (level.next == level.list->size()) {
                stack.pop_back();
                continue;
            }
            // Index and parent are copied because the push_back below may move the stack and leave
            // `level` dangling. For [A with child B, C] the order is A, B, C: A's list is pushed
            // and emptied before C is reached.
            const std::size_t index = level.next++;
            const std::size_t parent = level.parent;
            const Json& j = (*level.list)[index];
            const std::size_t made = object(j, parent, index);
            if (const Json* children = childrenOf(j, runner_.object(made))) stack.push_back({children, 0, made});
        }
    }

    /// Adds the object J describes under object number PARENT, with everything but its children,
    /// and answers its number.
    std::size_t object(const Json& j, std::size_t parentNumber, std::size_t index) {
        // Until the name has passed its checks, messages can place the object only by its parent
        // and its index in the list.
        const SceneObject& parent = runner_.object(parentNumber);
        if (!j.is_object()) fail(BuildPlace::unnamed(parent, index), "an object must be a JSON object");
        if (!j.contains("name") || !j["name"].is_string())
            fail(BuildPlace::unnamed(parent, index), "every object needs a \"name\" string");
        // A reference into the JSON, not a copy: the step recorded below keeps its address, so the
        // document must stay unchanged for as long as the plan is used.
        const std::string& name = j["name"].get_ref<const std::string&>();
        // Paths join names with "/" and references add "#TYPE", so a name holding either could
        // never be found; an empty one would make "A//B".
        if (name.empty()) fail(BuildPlace::unnamed(parent, index), "an object's name cannot be empty");
        if (name.find_first_of("/#") != std::string::npos)
            fail(BuildPlace::unnamed(parent, index), "the name \"" + name + "\" cannot hold \"/\" or \"#\"");
        // Counts over the whole file, whatever the nesting, and before the object is made: number
        // 5000 passes, number 5001 fails.
        if (++objects_ > SceneLoader::kMaxObjects)
            fail(BuildPlace::unnamed(parent, index),
                 "a scene holds at most " + std::to_string(SceneLoader::kMaxObjects) + " objects");
        Step made{.op = Op::Object, .parent = parentNumber, .name = &name};
        run(made);
        const std::size_t number = runner_.lastObject();
        const SceneObject& o = runner_.object(number);
        for (auto& [key, v] : j.items()) {
            // The name is already used, and the children wait for the walk in objects(), which
            // takes them after all of this object's own steps are recorded.
            if (key == "name" || key == "children") continue;
            if (key == "shown") {
                if (!v.is_boolean()) fail(BuildPlace::at(o, "shown"), "expected a boolean");
                // The step names no object, so its place in the plan matters: it has to come after
                // this object's step and before the next object's.
                run({.op = Op::Shown, .shown = v.get<bool>()});
            } else if (key == "rect") {
                rect(v, o);
            } else if (key == "position") {
                transformPart(Op::Position, v, o, key, {});
            } else if (key == "rotation") {
                transformPart(Op::Rotation, v, o, key, {});
            } else if (key == "components") {
                if (!v.is_array()) fail(BuildPlace::at(o, "components"), "expected a list");
                for (auto& c : v) component(c, o);
            } else {
                fail(BuildPlace::at(o), "unknown key \"" + key + "\"");
            }
        }
        return number;
    }

    /// The list of O's children in J, or null when it has none.
    const Json* childrenOf(const Json& j, const SceneObject& o) const {
        // A missing list and an empty one both give null, so the walk never pushes a level with
        // nothing in it.
        if (!j.contains("children")) return nullptr;
        const Json& children = j["children"];
        if (!children.is_array()) fail(BuildPlace::at(o, "children"), "expected a list");
        return children.empty() ? nullptr : &children;
    }

    void rect(const Json& j, const SceneObject& o) {
        if (!j.is_object()) fail(BuildPlace::at(o, "rect"), "expected an object");
        // Comes before the parts are looked at, so even an empty "rect" makes a rectangle and the
        // parts have one to be written to.
        run({.op = Op::MakeRect});
        for (auto& [key, v] : j.items()) {
            Op op = Op::Anchor;
            if (key == "anchor") op = Op::Anchor;
            else if (key == "anchorMin") op = Op::AnchorMin;
            else if (key == "anchorMax") op = Op::AnchorMax;
            else if (key == "pivot") op = Op::Pivot;
            else if (key == "position") op = Op::Position;
            else if (key == "size") op = Op::Size;
            else fail(BuildPlace::at(o, key, "rect"), "unknown key \"" + key + "\"");
            // The part is applied before its range is checked. That does no harm, since a failure
            // abandons both the scene and the plan.
            const Vec2 part = transformPart(op, v, o, key, "rect").xy();
            const bool anchor = op == Op::Anchor || op == Op::AnchorMin || op == Op::AnchorMax;
            if (anchor && !(isFraction(part.x) && isFraction(part.y)))
                fail(BuildPlace::at(o, key, "rect"), "an anchor is a fraction of the parent from 0 to 1, found " + pointText(part));
        }
        // Waits for the whole loop because the keys are judged together: one anchor may be given
        // after the other, or be left at its default.
        checkSpan(std::as_const(o).transform(), o);
    }

    // NaN fails both comparisons and so does not count as a fraction.
    static bool isFraction(double v) { return v >= 0 && v <= 1; }
    static std::string pointText(Vec2 p) { return "[" + numberText(p.x) + ", " + numberText(p.y) + "]"; }

    /// A rectangle's width is its anchors' span (a share of the parent's) plus its size, so a
    /// size may shrink a span but cannot stand for a width below nothing.
    void checkSpan(const Transform& t, const SceneObject& o) const {
        // Equal anchors are allowed, and the size alone then gives the width. A minimum of 0.75
        // with a maximum of 0.25 is refused.
        if (t.anchorMin.x > t.anchorMax.x || t.anchorMin.y > t.anchorMax.y)
            fail(BuildPlace::at(o, "anchorMax", "rect"),
                 "lies left of or above anchorMin " + pointText(t.anchorMin) + ", found " + pointText(t.anchorMax));
        // With anchors 0 and 1, a size of -20 in a parent 100 wide leaves 80. With both anchors at
        // 0.5 the span is nothing, so the same size would mean a width of -20.
        if ((t.size.x < 0 && t.anchorMin.x == t.anchorMax.x) || (t.size.y < 0 && t.anchorMin.y == t.anchorMax.y))
            fail(BuildPlace::at(o, "size", "rect"),
                 "cannot be negative where the anchors meet, found " + pointText(t.size));
    }

    /// A part of O's transform, converted here, once: replaying it is an assignment. Answers
    /// the part (x and y for a point).
    Vec3 transformPart(Op op, const Json& j, const SceneObject& o, std::string_view key, std::string_view owner) {
        Step step{.op = op, .owner = owner, .key = key};
        // Covers the conversion only. A FieldError does not know where the value stood, so the
        // place is added here.
        try {
            const Value value = toValue(j);
            if (op == Op::Rotation) {
                FieldCodec<Vec3>::set(step.part, value, runner_);
            } else {
                // Everything but a rotation is a point: it is read as two numbers and stored with
                // a z of 0.
                Vec2 point;
                FieldCodec<Vec2>::set(point, value, runner_);
                step.part = {point.x, point.y, 0};
            }
        } catch (const FieldError& e) {
            fail(BuildPlace::at(o, key, owner), e.what());
        }
        run(step);
        return step.part;
    }

    void component(const Json& j, const SceneObject& o) {
        if (!j.is_object() || !j.contains("type") || !j["type"].is_string())
            fail(BuildPlace::at(o), "a component needs a \"type\" string");
        const std::string& typeName = j["type"].get_ref<const std::string&>();
        const TypeInfo* type = Registry::find(typeName);
        // The registry also holds types that are not components, so finding the name is not
        // enough.
        if (!type || !type->isComponent) fail(BuildPlace::at(o), "unknown component " + typeName);
        if (!type->make) fail(BuildPlace::at(o), typeName + " cannot be placed in a scene");
        // Must precede the fields: their steps carry the type and the field but no component, so
        // they rely on following the one just made.
        run({.op = Op::Component, .type = type});
        for (auto& [key, v] : j.items()) {
            if (key == "type") continue;
            const BuildPlace place = BuildPlace::at(o, key, type->name);
            const FieldInfo* field = type->field(key);
            if (!field) fail(place, "unknown field of " + typeName);
            // The value is converted before the step is recorded, so a bad value leaves no step
            // behind.
            run({.op = Op::Field, .type = type, .field = field, .value = valueOf(v, place), .owner = type->name, .key = key});
        }
    }

    /// The value J holds, converted once and kept by the plan.
    const Value* valueOf(const Json& j, const BuildPlace& place) {
        try {
            // Steps keep this address for every replay, so plan_.values must be a container that
            // leaves its elements in place as it grows.
            return &plan_.values.emplace_back(toValue(j));
        } catch (const FieldError& e) {
            fail(place, e.what());
        }
    }

    ScenePlan& plan_;
    PlanRunner runner_;
    std::size_t objects_ = 0;
};

} // namespace

// Members are destroyed in reverse order, so the plan goes before the JSON it points into. It is
// mutable because build takes the SceneFile as const yet stores the plan in it.
struct SceneFile::Document {
    Json root;
    // Written by the first build that succeeds; the file never changes once parsed.
    mutable std::unique_ptr<const ScenePlan> plan;
};

SceneFile::SceneFile(std::string file, std::unique_ptr<Document> document)
    : file_(std::move(file)), document_(std::move(document)) {}

// Defined here because destroying the unique_ptr needs Document complete, and the header only
// declares it.
SceneFile::~SceneFile() = default;

std::shared_ptr<const SceneFile> SceneLoader::read(const std::string& file, const std::string& fullPath) {
    std::string text;
    try {
        text = readWholeFile(fullPath, kMaxSceneBytes);
    } catch (const FileError& e) {
        throw SceneError(file + ": " + e.what());
    }
    // Stands outside the try, as parse puts the file's name on its own errors.
    return parse(file, text);
}

std::shared_ptr<const SceneFile> SceneLoader::parse(const std::string& file, const std::string& text) {
    auto document = std::make_unique<SceneFile::Document>();
    try {
        document->root = BoundedJson::parse(text);
    } catch (const JsonError& e) {
        throw SceneError(file + ": " + e.what());
    }
    // Uses new since the constructor is private: SceneLoader is a friend, std::make_shared is not.
    return std::shared_ptr<const SceneFile>(new SceneFile(file, std::move(document)));
}

std::unique_ptr<Scene> SceneLoader::build(const SceneFile& source, const std::string& name, int buildIndex,
                                          Services& services) {
    // Owned locally until the end, so a throw from either path below destroys the partly built
    // scene and the caller gets nothing.
    auto scene = std::make_unique<Scene>(name, buildIndex, services);
    const SceneFile::Document& document = *source.document_;
    if (document.plan) {
        // Steps refer to parents by number, not by address, which lets one plan fill any new
        // scene. The null says there is no plan to write this time.
        PlanRunner(source.file(), *scene, nullptr).replay(*document.plan);
        return scene;
    }
    auto plan = std::make_unique<ScenePlan>();
    Builder(source.file(), *scene, *plan).build(document.root);
    // Reached only when nothing threw, so after a failed build the next one walks the JSON again.
    // Moving the pointer leaves the plan itself where it was, and addresses into its values still
    // hold.
    document.plan = std::move(plan);
    return scene;
}

std::unique_ptr<Scene> SceneLoader::load(const std::string& file, const std::string& fullPath, const std::string& name,
                                         int buildIndex, Services& services) {
    // The parsed file lasts only for this statement, and its plan goes with it. To build the same
    // scene repeatedly, keep the result of read and call build on it.
    return build(*read(file, fullPath), name, buildIndex, services);
}

std::unique_ptr<Scene> SceneLoader::fromText(const std::string& file, const std::string& text,
                                             const std::string& name, int buildIndex, Services& services) {
    // As in load, the parsed document and its plan are dropped once the scene is built.
    return build(*parse(file, text), name, buildIndex, services);
}

} // namespace engine
