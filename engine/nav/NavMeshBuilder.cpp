#include "engine/nav/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>

#include "engine/nav/GridPoint.h"
#include "engine/nav/Triangulator.h"

namespace engine {
namespace {

using Polygons = std::vector<std::vector<Vec2>>;

// The grid spans the polygons' bounds in at most this many cells, well inside Detour's 16-bit
// vertex coordinates. A cell is a power of two of world units, never finer than 1/1024, so that
// corners authored on whole numbers or simple fractions stay exactly where they were put.
constexpr double kCellsAcross = 30000;
constexpr int kFinestCellPower = -10;
// Detour's marker for an edge with no neighbour.
constexpr unsigned short kNoNeighbour = 0xffff;
// Every walkable polygon handed to Detour is a triangle.
constexpr int kCornersPerPolygon = 3;

using Triangle = std::array<unsigned short, 3>;

struct Outline {
    size_t source; // index of the polygon in the input, for messages
    std::vector<GridPoint> corners;
};

// The grid the corners are snapped to: cell (0, 0) at the low corner of the polygons' bounds.
struct Grid {
    Vec2 origin;
    double cell = 1;

    GridPoint snap(Vec2 c) const {
        return GridPoint{std::int32_t(std::lround((c.x - origin.x) / cell)), std::int32_t(std::lround((c.y - origin.y) / cell))};
    }
};

// Triangles over shared, welded vertices: a corner that several pieces have is one vertex.
struct WeldedMesh {
    std::vector<GridPoint> vertices;
    std::vector<Triangle> triangles;
};

std::string polygonName(size_t i) { return "polygon " + std::to_string(i); }

// Why polygon I cannot be used, with CORNERS taken by the polygons before it; nothing when it can.
std::optional<std::string> whyUnusable(size_t i, const std::vector<Vec2>& p, size_t corners) {
    if (i >= NavMeshBuilder::kMaxPolygons)
        return "a surface holds at most " + std::to_string(NavMeshBuilder::kMaxPolygons) + " polygons";
    if (p.size() < 3) return "fewer than three corners";
    if (p.size() > NavMeshBuilder::kMaxCornersPerPolygon)
        return "more than " + std::to_string(NavMeshBuilder::kMaxCornersPerPolygon) + " corners";
    if (corners + p.size() > NavMeshBuilder::kMaxCorners)
        return "the surface would have more than " + std::to_string(NavMeshBuilder::kMaxCorners) + " corners";
    const bool inRange = std::all_of(p.begin(), p.end(), [](Vec2 c) {
        return std::isfinite(c.x) && std::isfinite(c.y) && std::abs(c.x) <= NavMeshBuilder::kMaxCoordinate &&
               std::abs(c.y) <= NavMeshBuilder::kMaxCoordinate;
    });
    if (!inRange) return "a corner lies further than " + std::to_string(int(NavMeshBuilder::kMaxCoordinate)) + " units out";
    return std::nullopt;
}

// The polygons within the limits, by their index; each one left out is named in PROBLEMS.
std::vector<size_t> usablePolygons(const Polygons& polygons, std::vector<std::string>& problems) {
    std::vector<size_t> usable;
    size_t corners = 0;
    for (size_t i = 0; i < polygons.size(); ++i) {
        if (const auto why = whyUnusable(i, polygons[i], corners)) {
            problems.push_back(polygonName(i) + ": " + *why);
            continue;
        }
        corners += polygons[i].size();
        usable.push_back(i);
    }
    return usable;
}

// The finest grid of power-of-two cells that spans the bounds of the USABLE polygons in at most
// kCellsAcross cells.
Grid gridOver(const Polygons& polygons, const std::vector<size_t>& usable) {
    Vec2 low{polygons[usable[0]][0]}, high{low};
    for (size_t i : usable)
        for (Vec2 c : polygons[i]) {
            low = {std::min(low.x, c.x), std::min(low.y, c.y)};
            high = {std::max(high.x, c.x), std::max(high.y, c.y)};
        }
    const double coarsest = std::max(high.x - low.x, high.y - low.y) / kCellsAcross;
    return {low, std::ldexp(1.0, std::max(kFinestCellPower, int(std::ceil(std::log2(std::max(coarsest, 1e-300))))))};
}

// Polygon I snapped to GRID, counterclockwise, with no corner twice in a row; nothing when it
// covers no area on the grid.
std::optional<Outline> outlineOnGrid(size_t i, const std::vector<Vec2>& polygon, const Grid& grid) {
    Outline o{i, {}};
    for (Vec2 c : polygon) {
        const GridPoint g = grid.snap(c);
        if (o.corners.empty() || !(o.corners.back() == g)) o.corners.push_back(g);
    }
    while (o.corners.size() > 1 && o.corners.front() == o.corners.back()) o.corners.pop_back();
    std::int64_t area = 0;
    for (size_t k = 1; k + 1 < o.corners.size(); ++k) area += cross(o.corners[0], o.corners[k], o.corners[k + 1]);
    if (area == 0) return std::nullopt;
    if (area < 0) std::reverse(o.corners.begin(), o.corners.end());
    return o;
}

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

// Every corner of every outline, once each.
std::vector<GridPoint> everyCorner(const std::vector<Outline>& outlines) {
    std::vector<GridPoint> every;
    for (const auto& o : outlines) every.insert(every.end(), o.corners.begin(), o.corners.end());
    std::sort(every.begin(), every.end());
    every.erase(std::unique(every.begin(), every.end()), every.end());
    return every;
}

// The outlines cut into triangles over welded vertices; an outline whose edges cross is named in
// PROBLEMS and left out.
WeldedMesh weldedTriangles(const std::vector<Outline>& outlines, std::vector<std::string>& problems) {
    const std::vector<GridPoint> every = everyCorner(outlines);
    WeldedMesh mesh;
    std::map<GridPoint, unsigned short> vertexOf;
    for (const auto& o : outlines) {
        const std::vector<GridPoint> outline = withTouchingCorners(o.corners, every);
        const auto cut = Triangulator::triangulate(outline);
        if (!cut) {
            problems.push_back(polygonName(o.source) + ": its edges cross");
            continue;
        }
        for (const auto& t : *cut) {
            Triangle tri{};
            for (size_t k = 0; k < 3; ++k) {
                const GridPoint g = outline[size_t(t[k])];
                auto [it, added] = vertexOf.try_emplace(g, static_cast<unsigned short>(mesh.vertices.size()));
                if (added) mesh.vertices.push_back(g);
                tri[k] = it->second;
            }
            mesh.triangles.push_back(tri);
        }
    }
    return mesh;
}

// Detour's polygon table: each triangle's corners, then the triangle across each of its edges
// (the one that runs along it the other way). Detour lays the ground in its x-z plane, and it
// wants polygons wound the other way round from ours when the world's y becomes its z.
std::vector<unsigned short> detourPolygons(const std::vector<Triangle>& triangles) {
    std::map<std::pair<unsigned short, unsigned short>, size_t> edgeOwner;
    for (size_t t = 0; t < triangles.size(); ++t)
        for (size_t k = 0; k < 3; ++k) edgeOwner.try_emplace({triangles[t][k], triangles[t][(k + 1) % 3]}, t);

    constexpr size_t nvp = kCornersPerPolygon;
    std::vector<unsigned short> polys(triangles.size() * 2 * nvp, kNoNeighbour);
    for (size_t t = 0; t < triangles.size(); ++t) {
        const Triangle tri{triangles[t][0], triangles[t][2], triangles[t][1]};
        for (size_t k = 0; k < 3; ++k) {
            polys[t * 2 * nvp + k] = tri[k];
            auto other = edgeOwner.find({tri[k], tri[(k + 1) % 3]});
            if (other != edgeOwner.end() && other->second != t)
                polys[t * 2 * nvp + nvp + k] = static_cast<unsigned short>(other->second);
        }
    }
    return polys;
}

// Detour's tile for MESH on GRID, into TILE; false when Detour refuses it.
bool detourTile(const WeldedMesh& mesh, const Grid& grid, NavMeshBuilder::TileData& tile) {
    std::vector<unsigned short> polys = detourPolygons(mesh.triangles);
    std::vector<unsigned short> verts;
    GridPoint top{0, 0};
    for (GridPoint g : mesh.vertices) {
        verts.insert(verts.end(), {static_cast<unsigned short>(g.x), 0, static_cast<unsigned short>(g.y)});
        top = {std::max(top.x, g.x), std::max(top.y, g.y)};
    }
    std::vector<unsigned short> flags(mesh.triangles.size(), 1);
    std::vector<unsigned char> areas(mesh.triangles.size(), 0);

    dtNavMeshCreateParams params{};
    params.verts = verts.data();
    params.vertCount = int(mesh.vertices.size());
    params.polys = polys.data();
    params.polyFlags = flags.data();
    params.polyAreas = areas.data();
    params.polyCount = int(mesh.triangles.size());
    params.nvp = kCornersPerPolygon;
    params.bmin[0] = float(grid.origin.x);
    params.bmin[1] = 0;
    params.bmin[2] = float(grid.origin.y);
    params.bmax[0] = float(grid.origin.x + top.x * grid.cell);
    params.bmax[1] = 1;
    params.bmax[2] = float(grid.origin.y + top.y * grid.cell);
    params.walkableHeight = 1;
    params.walkableRadius = 0;
    params.walkableClimb = 1;
    params.cs = float(grid.cell);
    params.ch = 1;
    params.buildBvTree = true;
    unsigned char* bytes = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &bytes, &size)) return false;
    tile.bytes = bytes;
    tile.size = size;
    return true;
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

NavMeshBuilder::Result NavMeshBuilder::build(const Polygons& polygons) {
    Result result;
    const std::vector<size_t> usable = usablePolygons(polygons, result.problems);
    if (usable.empty()) return result;

    const Grid grid = gridOver(polygons, usable);
    result.origin = grid.origin;
    result.cellSize = grid.cell;
    std::vector<Outline> outlines;
    for (size_t i : usable) {
        if (auto o = outlineOnGrid(i, polygons[i], grid)) outlines.push_back(std::move(*o));
        else result.problems.push_back(polygonName(i) + ": it covers no area");
    }

    const WeldedMesh mesh = weldedTriangles(outlines, result.problems);
    if (mesh.triangles.empty()) return result;
    if (!detourTile(mesh, grid, result.tile)) {
        result.problems.push_back("Detour could not build the surface");
        return result;
    }
    result.triangleCount = int(mesh.triangles.size());
    return result;
}

} // namespace engine
