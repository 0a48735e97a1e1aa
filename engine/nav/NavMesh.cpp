#include "engine/nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/nav/NavMeshBuilder.h"

namespace engine {
namespace {

// The search nodes the query may use; a path visits each triangle once at most.
constexpr int kMostNodes = 65535;
// How near a path's end must come to the point asked for to count as reaching it, at least:
// Detour keeps single floats, which blur large coordinates by more than this.
constexpr double kReachedWithin = 1e-3;

void toDetour(Vec2 p, float out[3]) {
    out[0] = float(p.x);
    out[1] = 0;
    out[2] = float(p.y);
}

Vec2 fromDetour(const float p[3]) { return {p[0], p[2]}; }

Vec2 closestOnSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const double lengthSquared = ab.x * ab.x + ab.y * ab.y;
    if (lengthSquared == 0) return a;
    const double t = std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / lengthSquared, 0.0, 1.0);
    return a + ab * t;
}

// The point of a triangle nearest to P, in doubles: Detour works in floats, which would put a
// tapped point a few millionths off where it was tapped.
Vec2 closestOnTriangle(Vec2 p, const std::array<Vec2, 3>& t) {
    auto side = [&](size_t i) {
        const Vec2 a = t[i], b = t[(i + 1) % 3];
        return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    };
    const double s0 = side(0), s1 = side(1), s2 = side(2);
    if ((s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0)) return p;
    Vec2 best = closestOnSegment(p, t[0], t[1]);
    for (size_t i = 1; i < 3; ++i) {
        const Vec2 c = closestOnSegment(p, t[i], t[(i + 1) % 3]);
        if (std::hypot(c.x - p.x, c.y - p.y) < std::hypot(best.x - p.x, best.y - p.y)) best = c;
    }
    return best;
}

} // namespace

std::unique_ptr<NavMesh> NavMesh::build(const std::vector<std::vector<Vec2>>& polygons, std::vector<std::string>& problems) {
    NavMeshBuilder::Result built = NavMeshBuilder::build(polygons);
    problems.insert(problems.end(), built.problems.begin(), built.problems.end());
    if (!built.tile.bytes) return nullptr;

    std::unique_ptr<NavMesh> nav(new NavMesh());
    nav->mesh_ = dtAllocNavMesh();
    nav->query_ = dtAllocNavMeshQuery();
    if (!nav->mesh_ || !nav->query_) {
        problems.push_back("out of memory for the surface");
        return nullptr;
    }
    const int size = built.tile.size;
    unsigned char* bytes = built.tile.release();
    if (dtStatusFailed(nav->mesh_->init(bytes, size, DT_TILE_FREE_DATA))) {
        dtFree(bytes);
        problems.push_back("Detour could not take the surface");
        return nullptr;
    }
    const int nodes = std::clamp(built.triangleCount + 16, 64, kMostNodes);
    if (dtStatusFailed(nav->query_->init(nav->mesh_, nodes))) {
        problems.push_back("Detour could not search the surface");
        return nullptr;
    }
    nav->filter_ = std::make_unique<dtQueryFilter>();
    nav->triangleCount_ = built.triangleCount;
    nav->cellSize_ = built.cellSize;

    const dtMeshTile* tile = static_cast<const dtNavMesh*>(nav->mesh_)->getTile(0);
    nav->piece_.assign(size_t(tile->header->polyCount), -1);
    int pieces = 0;
    for (size_t first = 0; first < nav->piece_.size(); ++first) {
        if (nav->piece_[first] >= 0) continue;
        std::vector<size_t> open{first};
        nav->piece_[first] = pieces;
        while (!open.empty()) {
            const dtPoly& poly = tile->polys[open.back()];
            open.pop_back();
            for (unsigned int j = 0; j < poly.vertCount; ++j) {
                // Detour numbers a neighbour inside the tile from 1; 0 is a wall.
                const unsigned short n = poly.neis[j];
                if (n == 0 || (n & DT_EXT_LINK) || nav->piece_[n - 1u] >= 0) continue;
                nav->piece_[n - 1u] = pieces;
                open.push_back(n - 1u);
            }
        }
        ++pieces;
    }
    const float* low = tile->header->bmin;
    const float* high = tile->header->bmax;
    nav->centre_ = {(low[0] + high[0]) / 2.0, (low[2] + high[2]) / 2.0};
    nav->reach_ = {(high[0] - low[0]) / 2.0 + built.cellSize, (high[2] - low[2]) / 2.0 + built.cellSize};
    return nav;
}

NavMesh::~NavMesh() {
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

bool NavMesh::nearest(Vec2 p, std::uint64_t& ref, Vec2& point) {
    float centre[3];
    toDetour(p, centre);
    float found[3];
    dtPolyRef r = 0;
    // A small box first, which is all that a point on or next to the surface needs; then a box
    // that holds the whole surface from wherever the point is.
    const float near[3] = {float(reach_.x / 100), 1, float(reach_.y / 100)};
    query_->findNearestPoly(centre, near, filter_.get(), &r, found);
    if (!r) {
        const float all[3] = {float(std::abs(p.x - centre_.x) + reach_.x), 1, float(std::abs(p.y - centre_.y) + reach_.y)};
        query_->findNearestPoly(centre, all, filter_.get(), &r, found);
    }
    if (!r) return false;
    ref = r;
    point = closestOnTriangle(p, triangle(r));
    return true;
}

std::array<Vec2, 3> NavMesh::triangle(std::uint64_t ref) const {
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    mesh_->getTileAndPolyByRefUnsafe(dtPolyRef(ref), &tile, &poly);
    std::array<Vec2, 3> corners;
    for (size_t k = 0; k < 3; ++k) corners[k] = fromDetour(&tile->verts[size_t(poly->verts[k]) * 3]);
    return corners;
}

unsigned int NavMesh::indexOf(std::uint64_t ref) const {
    unsigned int salt = 0, tile = 0, poly = 0;
    mesh_->decodePolyId(dtPolyRef(ref), salt, tile, poly);
    return poly;
}

bool NavMesh::nearestReachable(Vec2 p, std::uint64_t from, std::uint64_t& ref, Vec2& point) {
    const dtMeshTile* tile = static_cast<const dtNavMesh*>(mesh_)->getTile(0);
    const int piece = piece_[indexOf(from)];
    const dtPolyRef base = mesh_->getPolyRefBase(tile);
    double best = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < piece_.size(); ++i) {
        if (piece_[i] != piece) continue;
        const Vec2 c = closestOnTriangle(p, triangle(base | dtPolyRef(i)));
        const double d = std::hypot(c.x - p.x, c.y - p.y);
        if (d < best) {
            best = d;
            ref = base | dtPolyRef(i);
            point = c;
        }
    }
    return best < std::numeric_limits<double>::infinity();
}

Vec2 NavMesh::nearestPoint(Vec2 p) {
    std::uint64_t ref = 0;
    Vec2 point = p;
    nearest(p, ref, point);
    return point;
}

NavPath NavMesh::findPath(Vec2 from, Vec2 to) {
    NavPath path;
    std::uint64_t startRef = 0, endRef = 0;
    Vec2 start, end;
    if (!nearest(from, startRef, start) || !nearest(to, endRef, end)) return path;

    bool partial = false;
    if (piece_[indexOf(endRef)] != piece_[indexOf(startRef)]) {
        // The end lies on a piece of the surface that the start's piece does not reach: walk to
        // the point of the start's piece nearest to it instead.
        if (!nearestReachable(to, startRef, endRef, end)) return path;
        partial = true;
    }

    std::vector<dtPolyRef> corridor(size_t(triangleCount_) + 1);
    int corridorSize = 0;
    float a[3], b[3];
    toDetour(start, a);
    toDetour(end, b);
    const dtStatus found = query_->findPath(dtPolyRef(startRef), dtPolyRef(endRef), a, b, filter_.get(),
                                            corridor.data(), &corridorSize, int(corridor.size()));
    if (dtStatusFailed(found) || corridorSize == 0) return path;
    if (dtStatusDetail(found, DT_PARTIAL_RESULT)) {
        // Out of search nodes before the end (the node pool covers every triangle, so this is
        // only a guard): stop on the last triangle reached.
        float nearer[3];
        query_->closestPointOnPoly(corridor[size_t(corridorSize) - 1], b, nearer, nullptr);
        std::copy(nearer, nearer + 3, b);
        end = fromDetour(nearer);
        partial = true;
    }

    const int most = corridorSize + 2;
    std::vector<float> corners(size_t(most) * 3);
    int cornerCount = 0;
    if (dtStatusFailed(query_->findStraightPath(a, b, corridor.data(), corridorSize, corners.data(), nullptr, nullptr,
                                                &cornerCount, most)))
        return path;
    for (int i = 0; i < cornerCount; ++i) path.corners.push_back(fromDetour(&corners[size_t(i) * 3]));
    // Detour hands the two ends back in floats; keep them as they were worked out.
    if (!path.corners.empty()) {
        path.corners.front() = start;
        path.corners.back() = end;
    }
    const Vec2 last = path.corners.empty() ? start : path.corners.back();
    if (std::hypot(last.x - to.x, last.y - to.y) > std::max(kReachedWithin, cellSize_)) partial = true;
    path.status = partial ? NavPath::Status::Partial : NavPath::Status::Complete;
    return path;
}

} // namespace engine
