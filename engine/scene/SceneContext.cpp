/*
 * Resolves paths to live scene objects, hidden ones included, reports an unmatched path as a
 * FieldError, and borrows the scene's asset cache.
 */
#include "engine/scene/SceneContext.h"

#include "engine/scene/Scene.h"
#include "engine/services/Services.h"
#include "engine/registry/TypeInfo.h"

namespace engine {

SceneObject& SceneContext::objectAt(const std::string& path) {
    if (auto* o = scene_.findIncludingHidden(path)) return *o;
    throw FieldError("no object " + path + " in the scene");
}

Assets& SceneContext::assets() { return scene_.services().assets(); }

} // namespace engine
