/*
 * Turns polygon outlines into one Detour tile. Outlines that pass the limits are snapped to an
 * integer grid, so that from there on corners can be compared exactly; each then gains the corners
 * that touch its edges, is cut into triangles over shared vertices, and has its triangles linked
 * across common edges. A polygon that fails at one stage adds a line to the problems and is
 * skipped, while the rest carry on. Without a single triangle the result returns early with an
 * empty tile.
 */
#include "engine/nav/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/nav/GridPoint.h"
#include "engine/nav/Triangulator.h"

namespace engine {
namespace {

// The grid spans the polygons' bounds in at most this many cells, well inside Detour's 16-bit
// vertex coordinates. A cell is a power of two of world units, never finer than 1/1024, so that
// corners authored on whole numbers or simple fractions stay exactly where they were put.
constexpr double kCellsAcross = 30000;
constexpr int kFinestCellPower = -10;
// Detour's marker for an edge with no neighbour.
constexpr unsigned short kNoNeighbour = 0xffff;

struct Outline {
    size_t source; // index of the polygon in the input, for messages
    std::vector<GridPoint> corners;
};

std::string polygonName(size_t i) { return "polygon " + std::to_string(i); }

// A zero cross product puts p on the endless line through a and b; the bounds check then keeps it
// between them. The ends themselves do not count, so an edge is never split at its own corners.
bool onSegmentInside(GridPoint p, GridPoint a, GridPoint b) {
    if (p == a || p == b || cross(a, b, p) != 0) return false;
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y && p.y <= std::max(a.y, b.y);
}

// Where a neighbour's corner lies on one of this outline's edges, the edge gets that corner too,
// so the two pieces share the part of the edge between them.
std::vector<GridPoint> withTouchingCorners(const std::vector<GridPoint>& corners, const std::vector<GridPoint>& every) {
    std::vector<GridPoint> out;
    for (size_t i = 0; i < corners.size(); ++i) {
        const GridPoint a = corners[i], b = corners[(i + 1) % corners.size()];
        out.push_back(a);
        std::vector<GridPoint> between;
        for (GridPoint p : every)
            if (onSegmentInside(p, a, b)) between.push_back(p);
        // Along one straight edge x and y both move steadily away from a, so the sum of their
        // differences sorts the points as their true distance would, without a square root.
        auto along = [a](GridPoint p) { return std::abs(std::int64_t(p.x) - a.x) + std::abs(std::int64_t(p.y) - a.y); };
        std::sort(between.begin(), between.end(), [&](GridPoint p, GridPoint q) { return along(p) < along(q); });
        out.insert(out.end(), between.begin(), between.end());
    }
    return out;
}

} // namespace

// The source must let go of the bytes, or both destructors would free the same block.
NavMeshBuilder::TileData::TileData(TileData&& other) noexcept : bytes(other.bytes), size(other.size) {
    other.bytes = nullptr;
    other.size = 0;
}

NavMeshBuilder::TileData::~TileData() {
    if (bytes) dtFree(bytes);
}

// After this the destructor frees nothing, so the caller has to pass the bytes to an owner that
// will.
unsigned char* NavMeshBuilder::TileData::release() {
    unsigned char* b = bytes;
    bytes = nullptr;
    size = 0;
    return b;
}

NavMeshBuilder::Result NavMeshBuilder::build(const std::vector<std::vector<Vec2>>& polygons) {
    Result result;
    std::vector<size_t> usable;
    size_t corners = 0;
    for (size_t i = 0; i < polygons.size(); ++i) {
        const auto& p = polygons[i];
        // Counts positions in the input, so polygons rejected earlier use up places too.
        if (i >= kMaxPolygons) {
            result.problems.push_back(polygonName(i) + ": a surface holds at most " + std::to_string(kMaxPolygons) + " polygons");
            continue;
        }
        if (p.size() < 3) {
            result.problems.push_back(polygonName(i) + ": fewer than three corners");
            continue;
        }
        if (p.size() > kMaxCornersPerPolygon) {
            result.problems.push_back(polygonName(i) + ": more than " + std::to_string(kMaxCornersPerPolygon) + " corners");
            continue;
        }
        // Only accepted polygons count toward the total, so a smaller one may still fit after a
        // larger one was refused: with 4000 corners taken, one of 200 is left out but a later one
        // of 50 goes in.
        if (corners + p.size() > kMaxCorners) {
            result.problems.push_back(polygonName(i) + ": the surface would have more than " + std::to_string(kMaxCorners) + " corners");
            continue;
        }
        const bool inRange = std::all_of(p.begin(), p.end(), [](Vec2 c) {
            return std::isfinite(c.x) && std::isfinite(c.y) && std::abs(c.x) <= kMaxCoordinate && std::abs(c.y) <= kMaxCoordinate;
        });
        if (!inRange) {
            result.problems.push_back(polygonName(i) + ": a corner lies further than " + std::to_string(int(kMaxCoordinate)) + " units out");
            continue;
        }
        corners += p.size();
        usable.push_back(i);
    }
    if (usable.empty()) return result;

    // The bounds start from a real corner, which the check for an empty list above guarantees.
    Vec2 low{polygons[usable[0]][0]}, high{low};
    for (size_t i : usable)
        for (Vec2 c : polygons[i]) {
            low = {std::min(low.x, c.x), std::min(low.y, c.y)};
            high = {std::max(high.x, c.x), std::max(high.y, c.y)};
        }
    const double coarsest = std::max(high.x - low.x, high.y - low.y) / kCellsAcross;
    // Rounds the exponent up, so the grid never needs more than kCellsAcross cells. A span of 100
    // gives 100 / 30000, whose log2 is about -8.2, so the cell is 1/256 and the span takes 25600
    // cells. A span of 1 would give -14 and is held at 1/1024. The tiny lower bound keeps log2
    // away from zero when all corners coincide.
    const double cell = std::ldexp(1.0, std::max(kFinestCellPower, int(std::ceil(std::log2(std::max(coarsest, 1e-300))))));
    result.origin = low;
    result.cellSize = cell;
    auto snap = [&](Vec2 c) {
        return GridPoint{std::int32_t(std::lround((c.x - low.x) / cell)), std::int32_t(std::lround((c.y - low.y) / cell))};
    };

    std::vector<Outline> outlines;
    for (size_t i : usable) {
        Outline o{i, {}};
        for (Vec2 c : polygons[i]) {
            const GridPoint g = snap(c);
            // Neighbouring corners may land on the same grid point once snapped; keeping both
            // would leave an edge of no length.
            if (o.corners.empty() || !(o.corners.back() == g)) o.corners.push_back(g);
        }
        while (o.corners.size() > 1 && o.corners.front() == o.corners.back()) o.corners.pop_back();
        std::int64_t area = 0;
        // Sums a fan of triangles from the first corner into twice the signed area, which also
        // holds for outlines that are not convex. An outline left with fewer than three corners
        // skips the loop and is dropped with area 0.
        for (size_t k = 1; k + 1 < o.corners.size(); ++k) area += cross(o.corners[0], o.corners[k], o.corners[k + 1]);
        if (area == 0) {
            result.problems.push_back(polygonName(i) + ": it covers no area");
            continue;
        }
        // All outlines must wind the same way, because the neighbour search relies on two touching
        // triangles running along their common edge in opposite directions.
        if (area < 0) std::reverse(o.corners.begin(), o.corners.end());
        outlines.push_back(std::move(o));
    }

    // Gathered from all outlines before any is cut, so that both sides of a shared edge are split
    // at the same points.
    std::vector<GridPoint> every;
    for (auto& o : outlines) every.insert(every.end(), o.corners.begin(), o.corners.end());
    std::sort(every.begin(), every.end());
    every.erase(std::unique(every.begin(), every.end()), every.end());

    // Triangles over shared, welded vertices.
    std::map<GridPoint, unsigned short> vertexOf;
    std::vector<GridPoint> vertices;
    std::vector<std::array<unsigned short, 3>> triangles;
    for (auto& o : outlines) {
        const std::vector<GridPoint> outline = withTouchingCorners(o.corners, every);
        auto cut = Triangulator::triangulate(outline);
        if (!cut) {
            result.problems.push_back(polygonName(o.source) + ": its edges cross");
            continue;
        }
        for (const auto& t : *cut) {
            std::array<unsigned short, 3> tri{};
            for (size_t k = 0; k < 3; ++k) {
                const GridPoint g = outline[size_t(t[k])];
                // Equal grid points get one index, and this is what joins separate polygons. The
                // index fits 16 bits, since there are at most kMaxCorners distinct points.
                auto [it, added] = vertexOf.try_emplace(g, static_cast<unsigned short>(vertices.size()));
                if (added) vertices.push_back(g);
                tri[k] = it->second;
            }
            triangles.push_back(tri);
        }
    }
    if (triangles.empty()) return result;

    // Neighbours: the triangle on the other side of each edge runs along it the other way.
    std::map<std::pair<unsigned short, unsigned short>, size_t> edgeOwner;
    // Keyed by direction, from corner to corner. If two triangles claim the same directed edge,
    // the first one keeps it.
    for (size_t t = 0; t < triangles.size(); ++t)
        for (size_t k = 0; k < 3; ++k) edgeOwner.try_emplace({triangles[t][k], triangles[t][(k + 1) % 3]}, t);

    // Detour lays the ground in its x-z plane, and it wants polygons wound the other way round
    // from ours when the world's y becomes its z.
    constexpr int nvp = 3;
    // Each triangle takes six entries: three vertex indices, then the neighbour across each of its
    // three edges. All begin as kNoNeighbour, so an edge without a match stays a border.
    std::vector<unsigned short> polys(triangles.size() * 2 * nvp, kNoNeighbour);
    for (size_t t = 0; t < triangles.size(); ++t) {
        // Swapping two corners reverses each edge, so an edge of tri is already in the direction
        // its neighbour stored. With triangles (0, 1, 2) and (2, 1, 3), the first becomes (0, 2,
        // 1), and its edge from 2 to 1 finds the second.
        const std::array<unsigned short, 3> tri{triangles[t][0], triangles[t][2], triangles[t][1]};
        for (size_t k = 0; k < 3; ++k) {
            polys[t * 2 * nvp + k] = tri[k];
            auto other = edgeOwner.find({tri[k], tri[(k + 1) % 3]});
            if (other != edgeOwner.end() && other->second != t)
                polys[t * 2 * nvp + nvp + k] = static_cast<unsigned short>(other->second);
        }
    }
    std::vector<unsigned short> verts;
    GridPoint top{0, 0};
    for (GridPoint g : vertices) {
        verts.insert(verts.end(), {static_cast<unsigned short>(g.x), 0, static_cast<unsigned short>(g.y)});
        top = {std::max(top.x, g.x), std::max(top.y, g.y)};
    }
    // Detour's standard filter passes only polygons that have some included flag set, so a value
    // of 0 would make the triangles unwalkable.
    std::vector<unsigned short> flags(triangles.size(), 1);
    std::vector<unsigned char> areas(triangles.size(), 0);

    dtNavMeshCreateParams params{};
    params.verts = verts.data();
    params.vertCount = int(vertices.size());
    params.polys = polys.data();
    params.polyFlags = flags.data();
    params.polyAreas = areas.data();
    params.polyCount = int(triangles.size());
    params.nvp = nvp;
    params.bmin[0] = float(low.x);
    params.bmin[1] = 0;
    params.bmin[2] = float(low.y);
    params.bmax[0] = float(low.x + top.x * cell);
    params.bmax[1] = 1;
    params.bmax[2] = float(low.y + top.y * cell);
    params.walkableHeight = 1;
    params.walkableRadius = 0;
    params.walkableClimb = 1;
    params.cs = float(cell);
    params.ch = 1;
    params.buildBvTree = true;
    unsigned char* bytes = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &bytes, &size)) {
        result.problems.push_back("Detour could not build the surface");
        return result;
    }
    // From here the result owns the block and frees it with dtFree unless release() is called.
    result.tile.bytes = bytes;
    result.tile.size = size;
    result.triangleCount = int(triangles.size());
    return result;
}

} // namespace engine
