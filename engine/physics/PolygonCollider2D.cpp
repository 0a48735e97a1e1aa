/*
 * Shifts each point by worldOrigin() in the given order; Collider2D's tests join the last point to
 * the first.
 */
#include "engine/physics/PolygonCollider2D.h"

namespace engine {

NOVELA_REGISTER(PolygonCollider2D)

std::vector<Vec2> PolygonCollider2D::worldOutline() const {
    const Vec2 origin = worldOrigin();
    std::vector<Vec2> outline;
    outline.reserve(points.size());
    for (Vec2 p : points) outline.push_back(origin + p);
    return outline;
}

} // namespace engine
