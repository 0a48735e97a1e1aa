#pragma once
#include <limits>
#include <optional>

#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Scene;

/// Point and ray queries against the colliders of a scene's visible objects.
class Physics2D {
public:
    /// The first collider that a ray from ORIGIN along DIRECTION meets within DISTANCE world
    /// units. A collider holding the origin is met at once (distance 0); a zero direction finds
    /// only those. Between colliders met at the same distance the first in hierarchy order wins.
    static std::optional<RaycastHit2D> raycast(const Scene& scene, Vec2 origin, Vec2 direction,
                                               double distance = std::numeric_limits<double>::infinity());
    /// The first collider in hierarchy order that holds a world point, or null.
    static Collider2D* overlapPoint(const Scene& scene, Vec2 point);
};

} // namespace engine
