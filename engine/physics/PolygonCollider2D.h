#pragma once
#include "engine/physics/Collider2D.h"
#include "engine/scene/Component.h"

namespace engine {

/// A polygon, convex or not, through `points` (world units from its object's world position plus
/// `offset`), closed from the last point back to the first. Fewer than three points hit nothing.
class PolygonCollider2D : public Collider2D {
    NOVELA_COMPONENT(PolygonCollider2D)
public:
    std::vector<Vec2> points;

    std::vector<Vec2> worldOutline() const override;
};

} // namespace engine
