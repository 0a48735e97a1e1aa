#pragma once
#include "engine/core/Vec2.h"

namespace engine {

class Collider2D;

/// Where a ray first met a collider.
struct RaycastHit2D {
    /// The collider that was hit; it belongs to its scene object.
    Collider2D* collider = nullptr;
    /// The world point where the ray met it (the origin itself when it starts inside).
    Vec2 point;
    /// How far along the ray that is, in world units.
    double distance = 0;
};

} // namespace engine
