#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/nav/NavPath.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

/// A walkable surface built from polygons, and the path queries on it (Detour's mesh and query).
class NavMesh {
public:
    /// The mesh over POLYGONS (world units); null when nothing walkable is left. Polygons that
    /// cannot be used are named in PROBLEMS, one line each.
    static std::unique_ptr<NavMesh> build(const std::vector<std::vector<Vec2>>& polygons,
                                          std::vector<std::string>& problems);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    /// The point of the surface nearest to P (P itself when it lies on it).
    Vec2 nearestPoint(Vec2 p);
    /// The shortest way from FROM to TO, each first moved to the nearest point of the surface.
    /// When TO cannot be reached the path ends as near to it as the surface allows.
    NavPath findPath(Vec2 from, Vec2 to);
    /// The number of triangles the surface is made of.
    int triangleCount() const { return triangleCount_; }

private:
    NavMesh() = default;
    /// The surface's triangle nearest to P and the nearest point on it; false when there is none.
    bool nearest(Vec2 p, std::uint64_t& ref, Vec2& point);
    /// The same, among the triangles that can be reached from the triangle FROM.
    bool nearestReachable(Vec2 p, std::uint64_t from, std::uint64_t& ref, Vec2& point);
    /// The corners of a triangle in world units.
    std::array<Vec2, 3> triangle(std::uint64_t ref) const;
    /// The index of a triangle in the tile.
    unsigned int indexOf(std::uint64_t ref) const;

    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    std::unique_ptr<dtQueryFilter> filter_;
    int triangleCount_ = 0;
    // For each triangle, which piece of the surface it belongs to: triangles of one piece reach
    // each other, those of two pieces never do.
    std::vector<int> piece_;
    double cellSize_ = 1;
    // Half the size of the surface's bounds: a search box that reaches every triangle from anywhere on it.
    Vec2 reach_;
    Vec2 centre_;
};

} // namespace engine
