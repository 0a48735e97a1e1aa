#pragma once
#include <string>
#include <type_traits>
#include <utility>

#include "engine/registry/TypeInfo.h"
#include "engine/time/Routine.h"

namespace engine {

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
    /// This component as a T (a registered class or one of its registered bases), or null. It
    /// compares registered types, a few pointers, where a dynamic_cast searches the class tree:
    /// the pointer's hit test, taps and the simulator ask it of hundreds of components a frame.
    template <class T>
        requires std::is_base_of_v<Component, T>
    const T* as() const {
        if constexpr (std::is_same_v<T, Component>) {
            return this;
        } else {
            static const TypeInfo& wanted = typeInfoOf<T>();
            if (!type_) type_ = &typeInfo();
            return type_->is(wanted) ? static_cast<const T*>(this) : nullptr;
        }
    }
    template <class T>
        requires std::is_base_of_v<Component, T>
    T* as() {
        return const_cast<T*>(std::as_const(*this).template as<T>());
    }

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
    // typeInfo(), asked once: the casts ask for it hundreds of times a frame.
    mutable const TypeInfo* type_ = nullptr;
    bool awoken_ = false;
    bool enabled_ = false;
    bool started_ = false;
};

} // namespace engine

/// Declares the registry hooks of a component class; put it in the class body, and define its
/// describe() beside NOVELA_REGISTER in its source file.
#define NOVELA_COMPONENT(Class)                                                                     \
public:                                                                                            \
    static constexpr const char* kTypeName = #Class;                                               \
    const ::engine::TypeInfo& typeInfo() const override;                                           \
    static const ::engine::TypeInfo& registeredType();                                             \
    static void describe(::engine::Describe<Class>& d);                                            \
                                                                                                   \
private:
