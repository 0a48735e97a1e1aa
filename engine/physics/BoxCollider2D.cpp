/*
 * Builds the rectangle's four corners around worldOrigin(), each half of `size` away, so `offset`
 * moves them all together.
 */
#include "engine/physics/BoxCollider2D.h"

namespace engine {

NOVELA_REGISTER(BoxCollider2D)

std::vector<Vec2> BoxCollider2D::worldOutline() const {
    const Vec2 c = worldOrigin();
    const double w = size.x / 2, h = size.y / 2;
    return {{c.x - w, c.y - h}, {c.x + w, c.y - h}, {c.x + w, c.y + h}, {c.x - w, c.y + h}};
}

} // namespace engine
