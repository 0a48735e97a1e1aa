#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/TreeWalk.h"

namespace engine {

class Scheduler;
class Services;

/// One loaded scene: a tree of objects under an unnamed root, and the order in which its
/// components were created, which is the order they update in.
class Scene {
public:
    Scene(std::string name, int buildIndex, Services& services);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    /// What the engine that runs the scene offers its components.
    Services& services() const { return services_; }

    /// The unnamed root; the scene's top-level objects are its children.
    SceneObject& root() { return root_; }
    const SceneObject& root() const { return root_; }
    /// Adds a top-level object.
    SceneObject& addObject(std::string name) { return root_.addChild(std::move(name)); }

    /// The first visible object matching PATH in hierarchy order, or null.
    SceneObject* find(std::string_view path) const;
    /// The same, hidden objects included (tools and scene files use this; components never do).
    SceneObject* findIncludingHidden(std::string_view path) const;
    /// Calls `visit` on every object in hierarchy order (parents before children).
    void forEachObject(const std::function<void(SceneObject&)>& visit) const;
    /// The first component of type T in hierarchy order, hidden objects included.
    template <class T> T* findComponent() const { return root_.getComponentInChildren<T>(true); }

    /// Moves whenever an object is added, shown or hidden, or its transform is written: the
    /// pointer's hit test keeps what it worked out of the layout until the count moves.
    std::uint64_t layoutVersion() const { return layoutVersion_; }
    /// A number no other scene of the process has, so that what is kept of one scene's layout
    /// is never taken for another's that came to live at the same address.
    std::uint64_t serial() const { return serial_; }

    /// Runs the creation and enable steps of every component on a visible object.
    void activate();
    /// Whether those steps are running: an object that shows as the scene loads has not been
    /// shown by play (a screen's sound waits for the screen to be shown for real).
    bool loading() const { return loading_; }
    /// Runs the start step of components that became visible before this frame.
    void runStarts();
    /// Runs the per-frame step of every visible, started component in creation order.
    void runUpdates();
    /// Runs the disable and destroy steps; the scene is inert afterwards.
    void unload();

private:
    friend class SceneObject;
    void visibilityChanged(SceneObject& object, bool nowVisible);
    void objectAdded() {
        nameIndexStale_ = true;
        layoutChanged();
    }
    void layoutChanged() { ++layoutVersion_; }
    /// The objects named NAME in hierarchy order. Components look objects up by name when they
    /// start, a few dozen lookups per load, so the index saves each one a walk of the tree; it
    /// is made again at the first lookup after an object was added (names never change).
    const std::vector<SceneObject*>& named(std::string_view name) const;
    void componentAdded(Component& component);
    void refresh(SceneObject& top);
    void enable(Component& component);
    void disable(Component& component);

    std::string name_;
    int buildIndex_;
    Services& services_;
    // The engine's routines, which every hidden component's are stopped in.
    Scheduler& routines_;
    SceneObject root_;
    bool active_ = false;
    bool loading_ = false;
    std::vector<Component*> creationOrder_;
    std::vector<Component*> updaters_; // those of creationOrder_ whose class has an update
    std::size_t waitingToStart_ = 0; // components enabled and not yet started
    std::uint64_t serial_;
    std::uint64_t layoutVersion_ = 0;
    mutable std::unordered_map<std::string_view, std::vector<SceneObject*>> byName_;
    mutable bool nameIndexStale_ = true;
    // The lists refresh gathers its objects in, and the stacks of the walks that gather them,
    // kept from one call to the next since objects are shown and hidden many times a frame. A
    // step that refresh runs may show or hide objects in turn, so each depth of nesting has its
    // own (a deque, so that a new depth never moves those of the calls still under way).
    struct RefreshRoom {
        std::vector<SceneObject*> objects;
        WalkStack stack;
    };
    std::deque<RefreshRoom> refreshLists_;
    std::size_t refreshDepth_ = 0;
};

} // namespace engine
