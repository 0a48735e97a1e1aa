/*
 * Carries out the steps that build a scene, either one at a time as a first build reads them or
 * all together from a finished plan. Steps depend on their order: shown, transform and component
 * steps act on the object made last, and a field step on the component made last. Objects are
 * numbered as they are made, and a learned plan stores references as those numbers, so a replay
 * finds them by index instead of searching.
 */
#include "engine/scene/ScenePlan.h"

#include <algorithm>

#include "engine/registry/TypeInfo.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

/// Of O and the parents that PATH names above it, the first whose name a sibling shares; then
/// PATH could mean either of the two. Null when every name the path gives is its siblings' only one.
const SceneObject* sharedName(const SceneObject& o, std::string_view path) {
    const SceneObject* named = &o;
    // One turn for each name in the path, stopping early at the root. "Panel/Icon" has one slash,
    // so it checks Icon among its siblings and then Panel among its own.
    for (std::size_t names = 1 + std::size_t(std::count(path.begin(), path.end(), '/')); names > 0 && named->parent();
         --names, named = named->parent()) {
        // The count includes the object itself, so 1 means the name is unique.
        int alike = 0;
        for (const auto& sibling : named->parent()->children()) alike += sibling->name() == named->name();
        if (alike > 1) return named;
    }
    return nullptr;
}

} // namespace

// The root takes number 0, which leaves 1 for the first object made.
PlanRunner::PlanRunner(const std::string& file, Scene& scene, ScenePlan* learned)
    : BuildContext(file, scene), objects_{&scene.root()}, learned_(learned) {}

void PlanRunner::run(const ScenePlan::Step& step) {
    using Op = ScenePlan::Op;
    switch (step.op) {
    case Op::Object: {
        SceneObject& o = objects_[step.parent]->addChild(*step.name);
        // Must come before the push: the size is still the index the object is about to get.
        if (learned_) numbers_.emplace(&o, objects_.size());
        objects_.push_back(&o);
        // Forgets the previous object's component, so that no field step can reach it from here.
        component_ = nullptr;
        here_ = BuildPlace::at(o);
        return;
    }
    case Op::Shown: objects_.back()->setShown(step.shown); return;
    case Op::MakeRect: objects_.back()->transform().isRect = true; return;
    case Op::Component:
        here_ = BuildPlace::at(*objects_.back());
        component_ = &objects_.back()->addComponent(step.type->make());
        return;
    case Op::Field:
        here_ = BuildPlace::at(*objects_.back(), step.key, step.owner);
        try {
            step.field->set(component_, *step.value, *this);
        } catch (const FieldError& e) {
            // here_ still holds the key and owner set before the try, so the message can say which
            // field failed.
            fail(here_, e.what());
        }
        here_ = BuildPlace::at(*objects_.back());
        return;
    default: transformPart(step); return;
    }
}

void PlanRunner::transformPart(const ScenePlan::Step& step) {
    using Op = ScenePlan::Op;
    Transform& t = objects_.back()->transform();
    const Vec2 point = step.part.xy();
    switch (step.op) {
    case Op::Anchor: t.anchorMin = t.anchorMax = point; break;
    case Op::AnchorMin: t.anchorMin = point; break;
    case Op::AnchorMax: t.anchorMax = point; break;
    case Op::Pivot: t.pivot = point; break;
    case Op::Position: t.position = point; break;
    case Op::Size: t.size = point; break;
    case Op::Rotation: t.rotation = step.part; break;
    default: break;
    }
}

void PlanRunner::replay(const ScenePlan& plan) {
    // Set before the first step, so that lookups made during the steps already use the plan's
    // numbers.
    known_ = &plan;
    for (const auto& step : plan.steps) run(step);
    // Last, because a reference may name an object that a later step makes.
    finish();
}

SceneObject& PlanRunner::objectAt(const std::string& path) {
    // The stored number fits because the same steps make the same objects in the same order. A
    // path the plan does not hold falls through to the search.
    if (known_)
        if (auto it = known_->references.find(path); it != known_->references.end()) return *objects_[it->second];
    SceneObject* o = scene_.findIncludingHidden(path);
    if (!o) throw FieldError("no object " + path + " in the scene");
    // Checked before anything is learned, so an ambiguous path never gets into the plan.
    if (const SceneObject* shared = sharedName(*o, path)) {
        const SceneObject* parent = shared->parent();
        // A parent without a parent is the root, which the message calls the scene.
        throw FieldError("the path " + path + " could mean more than one object: " +
                         (parent->parent() ? parent->path() + " has" : "the scene has") + " two objects named " +
                         shared->name());
    }
    // Only objects this runner made have a number; one found otherwise is returned but not
    // recorded.
    if (learned_)
        if (auto number = numbers_.find(o); number != numbers_.end()) learned_->references.emplace(path, number->second);
    return *o;
}

} // namespace engine
