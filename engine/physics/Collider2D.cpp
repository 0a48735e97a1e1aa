#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/WorldPosition.h"
#include "engine/scene/Describe.h"

namespace engine {
namespace {

// Points this close to an edge count as on it, so a click on a shared border hits something.
constexpr double kEpsilon = 1e-9;

double cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
double dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

bool onSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a, ap = p - a;
    const double lengthSquared = dot(ab, ab);
    if (lengthSquared == 0) return dot(ap, ap) <= kEpsilon * kEpsilon;
    const double along = std::clamp(dot(ap, ab) / lengthSquared, 0.0, 1.0);
    const Vec2 nearest = a + ab * along;
    const Vec2 gap = p - nearest;
    return dot(gap, gap) <= kEpsilon * kEpsilon;
}

} // namespace

void Collider2D::describe(Describe<Collider2D>& d) { d.field("offset", &Collider2D::offset); }

NOVELA_REGISTER(Collider2D)

Vec2 Collider2D::worldOrigin() const { return worldPositionOf(object()) + offset; }

bool Collider2D::overlapPoint(Vec2 point) const {
    const std::vector<Vec2> outline = worldOutline();
    if (outline.size() < 3) return false;
    // Even-odd crossings of a ray towards +x: right for concave outlines as well as convex ones.
    bool inside = false;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vec2 a = outline[j], b = outline[i];
        if (onSegment(point, a, b)) return true;
        if ((a.y > point.y) != (b.y > point.y)) {
            const double x = a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x);
            if (point.x < x) inside = !inside;
        }
    }
    return inside;
}

std::optional<double> Collider2D::castRay(Vec2 origin, Vec2 direction, double maxDistance) const {
    if (overlapPoint(origin)) return 0.0;
    const std::vector<Vec2> outline = worldOutline();
    if (outline.size() < 3) return std::nullopt;
    std::optional<double> nearest;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vec2 a = outline[j], edge = outline[i] - a;
        const double denominator = cross(direction, edge);
        // A ray along an edge meets the shape first at a corner, which the next edge reports.
        if (std::abs(denominator) < kEpsilon) continue;
        const Vec2 toEdge = a - origin;
        const double t = cross(toEdge, edge) / denominator;
        const double s = cross(toEdge, direction) / denominator;
        if (t < 0 || t > maxDistance || s < -kEpsilon || s > 1 + kEpsilon) continue;
        if (!nearest || t < *nearest) nearest = t;
    }
    return nearest;
}

} // namespace engine
