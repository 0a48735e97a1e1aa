#pragma once
#include <string>

#include "engine/registry/TypeInfo.h"
#include "engine/time/Routine.h"

namespace engine {

class Button;
class Camera;
class Collider2D;
class Graphic;
class Log;
class Scene;
class SceneObject;
class Services;

/// A piece of behaviour attached to a scene object. The engine calls the lifecycle steps:
/// awake when the component first exists on a visible object, onEnable/onDisable when its object
/// turns visible or hidden, start once before its first update, update every frame while visible,
/// onDestroy when the scene unloads.
class Component {
public:
    virtual ~Component() = default;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    /// The registered description of this component's class.
    virtual const TypeInfo& typeInfo() const = 0;
    /// This component as a graphic (an image or a label), or null: the pointer's hit test asks
    /// it of every component under the pointer, every event, so it is one call, not a cast.
    virtual Graphic* asGraphic() { return nullptr; }
    /// This component as a button, or null: a hit asks it of the objects from the one hit up to
    /// the root at every pointer event, so it too is one call, not a cast.
    virtual Button* asButton() { return nullptr; }
    /// This component as a camera or a collider, or null: taps look for the main camera and the
    /// collider under them in every visible object, so these too are one call, not a cast.
    virtual Camera* asCamera() { return nullptr; }
    virtual Collider2D* asCollider2D() { return nullptr; }

    /// The object this component is attached to.
    SceneObject& object() const { return *object_; }
    /// The scene that holds the object.
    Scene& scene() const;
    /// What the engine that runs the scene offers its components.
    Services& services() const { return *services_; }
    /// The log of that engine.
    Log& log() const;

    /// Starts a routine owned by this component; it runs at once up to its first wait.
    /// A component on a hidden object cannot start routines (logged, the routine is dropped).
    void startRoutine(Routine routine);
    /// Stops every routine this component started.
    void stopAllRoutines();

    /// The first visible object matching PATH ("A/B" is B whose parent is A), or null.
    SceneObject* find(const std::string& path) const;

private:
    friend class SceneObject;
    friend class Scene;
    SceneObject* object_ = nullptr;
    // The engine's, kept from the scene when the component is added: draws, routines and log
    // lines ask for it hundreds of times a run.
    Services* services_ = nullptr;
    bool awoken_ = false;
    bool enabled_ = false;
    bool started_ = false;
};

} // namespace engine

/// Declares the registry hooks of a component class; put it in the class body.
#define NOVELA_COMPONENT(Class)                                                                     \
public:                                                                                            \
    static constexpr const char* kTypeName = #Class;                                               \
    const ::engine::TypeInfo& typeInfo() const override;                                           \
                                                                                                   \
private:
