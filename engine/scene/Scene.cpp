#include "engine/scene/Scene.h"

#include <atomic>

#include "engine/services/Services.h"
#include "engine/time/Scheduler.h"
#include "engine/scene/TreeWalk.h"

namespace engine {

namespace {

std::uint64_t nextSerial() {
    static std::atomic<std::uint64_t> made{0};
    return ++made;
}

} // namespace

Scene::Scene(std::string name, int buildIndex, Services& services)
    : name_(std::move(name)), buildIndex_(buildIndex), services_(services), routines_(services.routines()), root_("", *this, nullptr),
      serial_(nextSerial()) {}

Scene::~Scene() = default;

void Scene::forEachObject(const std::function<void(SceneObject&)>& visit) const {
    walkBelow(root_, [&](SceneObject& o) { visit(o); });
}

namespace {

/// The last part of a path, the name the object itself must have.
std::string_view lastName(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

} // namespace

const std::vector<SceneObject*>& Scene::named(std::string_view name) const {
    if (nameIndexStale_) {
        byName_.clear();
        walkBelow(root_, [this](SceneObject& o) { byName_[std::string_view(o.name())].push_back(&o); });
        nameIndexStale_ = false;
    }
    static const std::vector<SceneObject*> none;
    auto it = byName_.find(name);
    return it == byName_.end() ? none : it->second;
}

SceneObject* Scene::find(std::string_view path) const {
    // The first in hierarchy order that is shown with all its parents: what a walk that never
    // descends into hidden objects finds first.
    for (SceneObject* o : named(lastName(path)))
        if (o->visible() && o->matches(path)) return o;
    return nullptr;
}

SceneObject* Scene::findIncludingHidden(std::string_view path) const {
    for (SceneObject* o : named(lastName(path)))
        if (o->matches(path)) return o;
    return nullptr;
}

void Scene::activate() {
    active_ = true;
    loading_ = true;
    refresh(root_);
    loading_ = false;
}

void Scene::runStarts() {
    // Most frames start nothing; the count saves them a look at every component.
    if (waitingToStart_ == 0) return;
    const size_t count = creationOrder_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = creationOrder_[i];
        if (c->enabled_ && !c->started_) {
            c->started_ = true;
            --waitingToStart_;
            c->start();
        }
    }
}

void Scene::runUpdates() {
    // In creation order, as all components, but only those with a step of their own.
    const size_t count = updaters_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = updaters_[i];
        if (c->enabled_ && c->started_) c->update();
    }
}

void Scene::unload() {
    if (!active_) return;
    for (Component* c : creationOrder_)
        if (c->enabled_) disable(*c);
    for (Component* c : creationOrder_) c->onDestroy();
    active_ = false;
}

void Scene::visibilityChanged(SceneObject& object, bool) {
    if (active_) refresh(object);
}

void Scene::componentAdded(Component& component) {
    if (active_ && component.object().visible()) enable(component);
}

// Brings every component under `top` in line with its object's visibility. Steps run by the
// components may show or hide objects themselves, so each one is checked when its turn comes.
void Scene::refresh(SceneObject& top) {
    if (refreshDepth_ == refreshLists_.size()) refreshLists_.emplace_back();
    RefreshRoom& room = refreshLists_[refreshDepth_];
    struct Nesting {
        std::size_t& depth;
        explicit Nesting(std::size_t& d) : depth(d) { ++depth; }
        ~Nesting() { --depth; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;
    } nesting(refreshDepth_);

    // Only what is shown below `top` changes with it. An object hidden itself, and everything
    // below it, was invisible before and stays so, and an invisible object's components are
    // always disabled already; so such subtrees are passed over, and every object gathered is
    // exactly as visible as `top`.
    auto& objects = room.objects;
    objects.clear();
    objects.push_back(&top);
    walkBelow(
        top,
        [&](SceneObject& o) {
            if (!o.shownSelf()) return Walk::SkipChildren;
            objects.push_back(&o);
            return Walk::Continue;
        },
        room.stack);

    // What is visible changes only when some object's visibility does, which moves the layout
    // count; while the count stands, `top`'s answer holds for all of them.
    const bool topVisible = top.visible();
    const std::uint64_t before = layoutVersion_;
    for (SceneObject* o : objects) {
        for (size_t i = 0; i < o->components().size(); ++i) {
            Component& c = *o->components()[i];
            const bool visible = layoutVersion_ == before ? topVisible : o->visible();
            if (visible && !c.enabled_) enable(c);
            else if (!visible && c.enabled_) disable(c);
        }
    }
}

void Scene::enable(Component& c) {
    if (!c.awoken_) {
        c.awoken_ = true;
        creationOrder_.push_back(&c);
        if (c.typeInfo().hasUpdate) updaters_.push_back(&c);
        c.awake();
        // The creation step may have hidden the object already.
        if (!c.object().visible()) return;
    }
    c.enabled_ = true;
    if (!c.started_) ++waitingToStart_;
    c.onEnable();
}

void Scene::disable(Component& c) {
    c.enabled_ = false;
    if (!c.started_) --waitingToStart_;
    routines_.stopAll(&c);
    c.onDisable();
}

} // namespace engine
