/*
 * Answers point and ray queries by walking a scene's visible objects and testing their colliders
 * one by one, so the cost grows with the number of colliders. Both queries share one walk, whose
 * order settles ties.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TreeWalk.h"

namespace engine {
namespace {

template <class Visit> void forEachVisibleCollider(const Scene& scene, Visit visit) {
    walkVisibleBelow(scene.root(), [&](SceneObject& o) {
        for (auto& c : o.components())
            if (Collider2D* collider = c->as<Collider2D>()) visit(*collider);
        return Walk::Continue;
    });
}

} // namespace

std::optional<RaycastHit2D> Physics2D::raycast(const Scene& scene, Vec2 origin, Vec2 direction, double distance) {
    const double length = std::hypot(direction.x, direction.y);
    if (length == 0) {
        Collider2D* under = overlapPoint(scene, origin);
        if (!under) return std::nullopt;
        return RaycastHit2D{under, origin, 0};
    }
    // Unit length makes the distances from castRay world units: (3, 4) becomes (0.6, 0.8).
    const Vec2 unit = direction * (1 / length);
    std::optional<RaycastHit2D> nearest;
    forEachVisibleCollider(scene, [&](Collider2D& collider) {
        const std::optional<double> t = collider.castRay(origin, unit, std::max(distance, 0.0));
        // Strictly less, so at equal distances the collider visited earlier stays.
        if (t && (!nearest || *t < nearest->distance)) nearest = RaycastHit2D{&collider, origin + unit * *t, *t};
    });
    return nearest;
}

Collider2D* Physics2D::overlapPoint(const Scene& scene, Vec2 point) {
    Collider2D* found = nullptr;
    forEachVisibleCollider(scene, [&](Collider2D& collider) {
        // The walk does not stop at a match; the guard keeps the first and skips later tests.
        if (!found && collider.overlapPoint(point)) found = &collider;
    });
    return found;
}

} // namespace engine
