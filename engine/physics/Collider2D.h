#pragma once
#include <optional>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"

namespace engine {

/// The outline of a world object that points and rays can hit. Each shape gives its outline as
/// a closed polygon in world units; the tests are the same for every shape. Only colliders on
/// visible objects take part (Physics2D checks that).
class Collider2D : public Component {
    NOVELA_COMPONENT(Collider2D)
public:
    /// Moves the shape from its object's world position.
    Vec2 offset;

    /// The shape's corners in world units, in order around it (either way round).
    virtual std::vector<Vec2> worldOutline() const = 0;

    /// Whether a world point lies inside the shape or on its edge.
    bool overlapPoint(Vec2 point) const;
    /// How far along a ray of unit DIRECTION from ORIGIN it first meets the shape, up to
    /// MAXDISTANCE; 0 when the origin lies inside. Nothing when it does not meet it.
    std::optional<double> castRay(Vec2 origin, Vec2 direction, double maxDistance) const;

protected:
    /// Where the shape's own points are measured from: the object's world position plus `offset`.
    Vec2 worldOrigin() const;
};

} // namespace engine
