/*
 * Gives a rectangle's four corners as the outline that the shared point and ray tests of
 * Collider2D work on.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/registry/FieldChecks.h"
#include "engine/scene/Describe.h"

namespace engine {

void BoxCollider2D::describe(Describe<BoxCollider2D>& d) {
    d.base<Collider2D>().field("size", &BoxCollider2D::size, notNegative);
}

NOVELA_REGISTER(BoxCollider2D)

std::vector<Vec2> BoxCollider2D::worldOutline() const {
    const Vec2 c = worldOrigin();
    // Half extents: size (4, 2) around (1, 1) spans (-1, 0) to (3, 2).
    const double w = size.x / 2, h = size.y / 2;
    return {{c.x - w, c.y - h}, {c.x + w, c.y - h}, {c.x + w, c.y + h}, {c.x - w, c.y + h}};
}

} // namespace engine
