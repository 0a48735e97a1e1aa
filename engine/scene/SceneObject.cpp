/*
 * Builds and queries the tree of scene objects. Each object owns its children and components,
 * while its links to its parent and scene own nothing. Paths, visibility and rectangles are worked
 * out by climbing the parents at every call, so nothing cached can go stale. Changes go the other
 * way: a write here tells the scene, which deals with layout and component lifecycles.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Scene.h"

namespace engine {

namespace {
const Rect kCanvas{0, 0, 1920, 1080};
}

SceneObject::SceneObject(std::string name, Scene& scene, SceneObject* parent)
    : name_(std::move(name)), scene_(scene), parent_(parent) {}

SceneObject::~SceneObject() = default;

std::string SceneObject::path() const {
    if (!parent_ || parent_ == &scene_.root()) return name_;
    return parent_->path() + "/" + name_;
}

bool SceneObject::visible() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->shown_) return false;
    return true;
}

Transform& SceneObject::transform() {
    scene_.layoutChanged();
    return transform_;
}

void SceneObject::setShown(bool shown) {
    if (shown_ == shown) return;
    // Taken before the flag is written, because visible() reads that same flag.
    const bool wasVisible = visible();
    shown_ = shown;
    // Below a hidden parent nothing on screen changes.
    if (visible() == wasVisible) return;
    scene_.layoutChanged();
    scene_.visibilityChanged(*this, !wasVisible);
}

Rect SceneObject::canvasRect() { return kCanvas; }

Rect SceneObject::screenRect() const {
    // The recursion ends below the root, where the canvas is the parent. An object without a
    // rectangle hands its parent's on, so a plain grouping object does not disturb the placing of
    // UI below it.
    const Rect parentRect = (parent_ && parent_ != &scene_.root()) ? parent_->screenRect() : kCanvas;
    return transform_.isRect ? transform_.placeIn(parentRect) : parentRect;
}

SceneObject& SceneObject::addChild(std::string name) {
    children_.push_back(std::make_unique<SceneObject>(std::move(name), scene_, this));
    scene_.objectAdded();
    return *children_.back();
}

Component& SceneObject::addComponent(std::unique_ptr<Component> component) {
    // The object and services are set before the scene hears of the component, so they are there
    // for whatever componentAdded sets off.
    component->object_ = this;
    component->services_ = &scene_.services();
    components_.push_back(std::move(component));
    // This refers to the component itself, not to its slot, so it holds even if componentAdded
    // leads to more components and the vector grows.
    Component& added = *components_.back();
    scene_.componentAdded(added);
    return added;
}

Component* SceneObject::componentOfType(const TypeInfo& type) const {
    // Types are compared by identity, so a component of a derived type does not match its base.
    for (auto& c : components_)
        if (&c->typeInfo() == &type) return c.get();
    for (auto& child : children_)
        if (auto* c = child->componentOfType(type)) return c;
    return nullptr;
}

bool SceneObject::matches(std::string_view pattern) const {
    const bool whole = !pattern.empty() && pattern.front() == '/';
    if (whole) pattern.remove_prefix(1);
    const SceneObject* o = this;
    // Names are compared from the right while climbing. For "A/B" the first turn checks this
    // object against "B" and cuts the pattern to "A"; the second checks the parent.
    while (true) {
        const size_t slash = pattern.rfind('/');
        const std::string_view last = slash == std::string_view::npos ? pattern : pattern.substr(slash + 1);
        if (!o || o == &scene_.root() || o->name_ != last) return false;
        o = o->parent_;
        if (slash == std::string_view::npos) break;
        pattern = pattern.substr(0, slash);
    }
    // By now o is one above the first name given, so a whole path must have arrived at the root.
    return !whole || !o || o == &scene_.root();
}

} // namespace engine
