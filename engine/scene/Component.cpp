/*
 * Reaches the scene, the engine and its routines through object_, which must be set before any of
 * these calls.
 */
#include "engine/scene/Component.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Scene& Component::scene() const { return object_->scene(); }

Engine& Component::engine() const { return object_->scene().engine(); }

void Component::startRoutine(Routine routine) {
    // Scene sets enabled_ after awake but before onEnable, so onEnable can start routines and
    // awake cannot.
    if (!enabled_) {
        Log::error("Cannot start a routine on " + object_->path() + ": the object is hidden");
        return;
    }
    engine().routines().start(*this, std::move(routine));
}

void Component::stopAllRoutines() { engine().routines().stopAll(*this); }

SceneObject* Component::find(const std::string& path) const { return scene().find(path); }

} // namespace engine
