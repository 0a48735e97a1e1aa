/*
 * Answers value conversions against a live scene: objects are searched for by path, a miss throws
 * FieldError, and assets are borrowed from the engine.
 */
#include "engine/scene/SceneContext.h"

#include "engine/Engine.h"
#include "engine/registry/TypeInfo.h"

namespace engine {

SceneObject& SceneContext::objectAt(const std::string& path) {
    if (auto* o = scene_.findIncludingHidden(path)) return *o;
    throw FieldError("no object " + path + " in the scene");
}

Assets& SceneContext::assets() { return engine_.assets(); }

} // namespace engine
