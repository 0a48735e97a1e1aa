#pragma once
#include <cstdint>

namespace engine {

/// A corner of a walkable polygon snapped to the navigation surface's grid. Whole numbers keep
/// the tests of triangulation and of shared edges exact: two polygons meet where their corners
/// land on the same cell.
struct GridPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;

    friend bool operator==(GridPoint, GridPoint) = default;
    friend auto operator<=>(GridPoint, GridPoint) = default;
};

/// Twice the signed area of the triangle a, b, c: positive when it turns counterclockwise.
inline std::int64_t cross(GridPoint a, GridPoint b, GridPoint c) {
    return std::int64_t(b.x - a.x) * (c.y - a.y) - std::int64_t(b.y - a.y) * (c.x - a.x);
}

} // namespace engine
