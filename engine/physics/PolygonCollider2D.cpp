/*
 * Turns points relative to the object into the world outline that the point and ray tests of
 * Collider2D use.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/scene/Describe.h"

namespace engine {

void PolygonCollider2D::describe(Describe<PolygonCollider2D>& d) {
    d.base<Collider2D>().field("points", &PolygonCollider2D::points);
}

NOVELA_REGISTER(PolygonCollider2D)

std::vector<Vec2> PolygonCollider2D::worldOutline() const {
    const Vec2 origin = worldOrigin();
    std::vector<Vec2> outline;
    outline.reserve(points.size());
    // Order and count are kept, since consecutive points form the edges.
    for (Vec2 p : points) outline.push_back(origin + p);
    return outline;
}

} // namespace engine
