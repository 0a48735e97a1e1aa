#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Vec3.h"
#include "engine/registry/Value.h"
#include "engine/scene/BuildContext.h"

namespace engine {

class Component;
struct FieldInfo;
struct TypeInfo;

/// What building a scene file does, step by step. The first build of a file reads its JSON,
/// checks it and writes the plan down as it carries each step out; every later build of the same
/// file carries the plan out again, so that no key is compared, no type or field is looked up by
/// its name, no value is converted from JSON and no reference is searched for among the objects.
/// Names and places point into the parsed file, which outlives its plan.
struct ScenePlan {
    enum class Op : std::uint8_t {
        Object, // a child of object `parent` named `name`; the steps up to the next one are its own
        Shown,
        MakeRect,
        Anchor, // anchorMin and anchorMax together
        AnchorMin,
        AnchorMax,
        Pivot,
        Position,
        Size,
        Rotation,
        Component, // a component of `type`; the Field steps up to the next one fill it
        Field,
    };
    struct Step {
        Op op = Op::Object;
        bool shown = false;
        std::size_t parent = 0; // objects are numbered as made, from 1; 0 is the scene's root
        const std::string* name = nullptr;
        const TypeInfo* type = nullptr;
        const FieldInfo* field = nullptr;
        const Value* value = nullptr; // a field's
        Vec3 part{};                  // a part of the transform, converted once (x and y for a point)
        std::string_view owner{}; // how a message names the step's field: "rect", a type or nothing
        std::string_view key{};
    };

    std::vector<Step> steps;
    /// The values of the steps, converted once.
    std::deque<Value> values;
    /// For each path a reference named, the number of the object it found.
    std::unordered_map<std::string, std::size_t> references;
};

/// Carries out a plan's steps on a scene. The first build runs each step as it reads it and
/// learns where references lead; a replay runs the whole plan and asks the plan.
class PlanRunner : public BuildContext {
public:
    /// LEARNED is the plan a first build writes, whose references it fills in; a replay passes
    /// null and reads the references of the plan it runs.
    PlanRunner(const std::string& file, Scene& scene, ScenePlan* learned);

    void run(const ScenePlan::Step& step);
    /// Carries out a whole plan and the references it holds back.
    void replay(const ScenePlan& plan);
    /// Runs the references held back, once every object exists.
    void finish() { resolveReferences(); }

    SceneObject& objectAt(const std::string& path) override;

    /// The number of the object made last.
    std::size_t lastObject() const { return objects_.size() - 1; }
    SceneObject& object(std::size_t number) const { return *objects_[number]; }

private:
    void transformPart(const ScenePlan::Step& step);

    std::vector<SceneObject*> objects_;
    Component* component_ = nullptr;
    ScenePlan* learned_;
    const ScenePlan* known_ = nullptr;
    std::unordered_map<const SceneObject*, std::size_t> numbers_; // while learning
};

} // namespace engine
