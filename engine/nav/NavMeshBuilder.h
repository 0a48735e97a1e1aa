#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vec2.h"

namespace engine {

/// Detour's tile data for a navigation surface made of walkable polygons in world units. Corners
/// are snapped to a fine grid over the polygons' bounds; polygons are cut into triangles, and two
/// of them are joined wherever they share an edge or part of one (a corner of one lying on an
/// edge of the other), so a floor can be drawn as several touching pieces. Overlapping pieces are
/// not merged: they should only touch.
class NavMeshBuilder {
public:
    /// The most polygons, corners of one polygon and corners in all that a surface may have, so
    /// that a hostile scene cannot make building slow: cutting a polygon grows with the cube of
    /// its corners, joining pieces with the square of all corners.
    static constexpr size_t kMaxPolygons = 64;
    static constexpr size_t kMaxCornersPerPolygon = 256;
    static constexpr size_t kMaxCorners = 4096;
    /// How far from the origin a corner may lie, in world units (Detour stores single floats).
    static constexpr double kMaxCoordinate = 1e6;

    /// Tile data that Detour frees once a mesh owns it.
    struct TileData {
        unsigned char* bytes = nullptr;
        int size = 0;
        TileData() = default;
        TileData(TileData&& other) noexcept;
        TileData& operator=(TileData&&) = delete;
        ~TileData();
        /// Hands the bytes over (to a mesh that frees them).
        unsigned char* release();
    };

    struct Result {
        /// Empty when nothing walkable was left.
        TileData tile;
        /// One line per polygon that was left out, saying which and why.
        std::vector<std::string> problems;
        /// Walkable triangles in the tile.
        int triangleCount = 0;
        /// The world point of grid cell (0, 0) and the size of a cell.
        Vec2 origin;
        double cellSize = 1;
    };

    /// Builds the tile from POLYGONS (each closed from its last corner back to its first, either
    /// way round, convex or not). Polygons that cannot be used are left out and named in problems.
    static Result build(const std::vector<std::vector<Vec2>>& polygons);
};

} // namespace engine
