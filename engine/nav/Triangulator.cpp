#include "engine/nav/Triangulator.h"

namespace engine {
namespace {

// On the triangle's edges counts as inside: a corner there would make the cut touch it.
bool insideOrOn(GridPoint p, GridPoint a, GridPoint b, GridPoint c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

} // namespace

std::optional<std::vector<Triangulator::Triangle>> Triangulator::triangulate(const std::vector<GridPoint>& outline) {
    std::vector<Triangle> triangles;
    std::vector<int> ring(outline.size());
    for (size_t i = 0; i < ring.size(); ++i) ring[i] = int(i);

    auto isEar = [&](size_t i) {
        const size_t n = ring.size();
        const int a = ring[(i + n - 1) % n], b = ring[i], c = ring[(i + 1) % n];
        if (cross(outline[size_t(a)], outline[size_t(b)], outline[size_t(c)]) <= 0) return false;
        for (int j : ring) {
            if (j == a || j == b || j == c) continue;
            const GridPoint p = outline[size_t(j)];
            // A corner visited twice by the outline (where it touches itself) is not in the way.
            if (p == outline[size_t(a)] || p == outline[size_t(b)] || p == outline[size_t(c)]) continue;
            if (insideOrOn(p, outline[size_t(a)], outline[size_t(b)], outline[size_t(c)])) return false;
        }
        return true;
    };

    while (ring.size() > 3) {
        const size_t n = ring.size();
        bool clipped = false;
        for (size_t i = 0; i < n && !clipped; ++i) {
            if (!isEar(i)) continue;
            triangles.push_back({ring[(i + n - 1) % n], ring[i], ring[(i + 1) % n]});
            ring.erase(ring.begin() + std::ptrdiff_t(i));
            clipped = true;
        }
        if (clipped) continue;
        // No ear: what is left may be a sliver of corners on one line, which covers nothing.
        for (size_t i = 0; i < n && !clipped; ++i) {
            const GridPoint a = outline[size_t(ring[(i + n - 1) % n])];
            const GridPoint b = outline[size_t(ring[i])];
            const GridPoint c = outline[size_t(ring[(i + 1) % n])];
            if (cross(a, b, c) != 0) continue;
            ring.erase(ring.begin() + std::ptrdiff_t(i));
            clipped = true;
        }
        if (!clipped) return std::nullopt;
    }
    if (ring.size() == 3) {
        const std::int64_t turn = cross(outline[size_t(ring[0])], outline[size_t(ring[1])], outline[size_t(ring[2])]);
        if (turn < 0) return std::nullopt;
        if (turn > 0) triangles.push_back({ring[0], ring[1], ring[2]});
    }
    return triangles;
}

} // namespace engine
