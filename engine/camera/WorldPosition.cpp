/*
 * Sums positions up the parent chain, and takes that sum away again to place an object.
 */
#include "engine/camera/WorldPosition.h"

#include "engine/scene/SceneObject.h"

namespace engine {

Vec2 worldPositionOf(const SceneObject& object) {
    Vec2 position;
    for (const SceneObject* o = &object; o; o = o->parent())
        if (!o->transform().isRect) position = position + o->transform().position;
    return position;
}

void setWorldPositionOf(SceneObject& object, Vec2 world) {
    // With parents adding up to (3, 1), a world position of (5, 5) is stored as (2, 4).
    const Vec2 parents = object.parent() ? worldPositionOf(*object.parent()) : Vec2{};
    object.transform().position = world - parents;
}

} // namespace engine
