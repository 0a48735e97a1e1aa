/*
 * Passes a component's requests on to its scene and the engine's services. They need object_ and
 * services_, which are still null in a component's constructor.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/Services.h"
#include "engine/time/Scheduler.h"

namespace engine {

Scene& Component::scene() const { return object_->scene(); }

Log& Component::log() const { return services().log(); }

void Component::startRoutine(Routine routine) {
    if (!enabled_) {
        log().error("Cannot start a routine on " + object_->path() + ": the object is hidden");
        return;
    }
    // Passing this as the owner lets stopAllRoutines name the same routines later.
    services().routines().start(this, std::move(routine));
}

void Component::stopAllRoutines() { services().routines().stopAll(this); }

SceneObject* Component::find(const std::string& path) const { return scene().find(path); }

} // namespace engine
