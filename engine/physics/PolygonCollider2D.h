#pragma once
#include "engine/physics/Collider2D.h"
#include "engine/scene/Describe.h"

namespace engine {

/// A polygon, convex or not, through `points` (world units from its object's world position plus
/// `offset`), closed from the last point back to the first. Fewer than three points hit nothing.
class PolygonCollider2D : public Collider2D {
    NOVELA_COMPONENT(PolygonCollider2D)
public:
    std::vector<Vec2> points;

    std::vector<Vec2> worldOutline() const override;

    static void describe(Describe<PolygonCollider2D>& d) {
        d.field("points", &PolygonCollider2D::points).field("offset", &PolygonCollider2D::offset);
    }
};

} // namespace engine
