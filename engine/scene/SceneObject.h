#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

/// An element of a scene: a name, an own shown flag, a transform, components and children.
/// Visible means shown with every parent shown; only visible objects run their components.
class SceneObject {
public:
    SceneObject(std::string name, Scene& scene, SceneObject* parent);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& name() const { return name_; }
    /// The names from the top of the scene down to this object, joined by "/".
    std::string path() const;
    SceneObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
    Scene& scene() const { return scene_; }

    /// The object's own shown flag.
    bool shownSelf() const { return shown_; }
    /// Shown, with every parent shown.
    bool visible() const;
    /// Shows or hides the object; components below it are enabled or disabled as visibility changes.
    void setShown(bool shown);

    /// The transform to write: asking for it tells the scene that its layout may change, so
    /// code that only reads does so through a const object.
    Transform& transform();
    const Transform& transform() const { return transform_; }
    /// Moves the object's position (the pivot's offset, for a UI object). A move to where it is
    /// already changes nothing, the scene's layout included: animators and placers set the same
    /// position frame after frame.
    void setPosition(Vec2 position) {
        if (transform_.position != position) transform().position = position;
    }
    /// The object's rectangle on the 1920x1080 canvas (UI objects; others get their parent's).
    Rect screenRect() const;
    /// The canvas itself, the rectangle the scene's top objects are placed in.
    static Rect canvasRect();

    /// Adds a child at the end of the children (drawn above its earlier siblings).
    SceneObject& addChild(std::string name);
    /// Attaches a component; its lifecycle starts if the object is visible in an active scene.
    Component& addComponent(std::unique_ptr<Component> component);
    template <class T> T& addComponent() { return static_cast<T&>(addComponent(std::make_unique<T>())); }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// The first component of type T on this object, or null.
    template <class T> T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = c->template as<T>()) return t;
        return nullptr;
    }
    /// The first component of type T on this object or below it, in hierarchy order; hidden
    /// children are searched only when asked.
    template <class T> T* getComponentInChildren(bool includeHidden = false) const {
        if (auto* t = getComponent<T>()) return t;
        for (auto& child : children_) {
            if (!includeHidden && !child->shownSelf()) continue;
            if (auto* t = child->getComponentInChildren<T>(includeHidden)) return t;
        }
        return nullptr;
    }
    /// The first component whose registered type is `type`, on this object or below it (hidden included).
    Component* componentOfType(const TypeInfo& type) const;

    /// Whether this object's path ends with the names of PATTERN ("A/B": named B, parent named A;
    /// a leading "/" asks for the whole path).
    bool matches(std::string_view pattern) const;

private:
    std::string name_;
    Scene& scene_;
    SceneObject* parent_;
    bool shown_ = true;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<SceneObject>> children_;
};

/// Shows or hides an object that the scene may lack: game components skip the steps whose
/// object a lookup did not find.
inline void setShownIfThere(SceneObject* object, bool shown) {
    if (object) object->setShown(shown);
}

} // namespace engine
