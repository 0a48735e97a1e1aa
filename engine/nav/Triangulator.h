#pragma once
#include <array>
#include <optional>
#include <vector>

#include "engine/nav/GridPoint.h"

namespace engine {

/// Cuts a simple polygon, convex or not, into triangles by clipping ears.
class Triangulator {
public:
    using Triangle = std::array<int, 3>;

    /// Triangles over the corners of OUTLINE (indices into it, each counterclockwise). The outline
    /// goes counterclockwise, holds no point twice in a row, and may have corners lying on a
    /// straight edge (where a neighbour's corner touches it), which stay corners of the triangles.
    /// Nothing when the outline crosses itself. The work grows with the cube of the corners, so
    /// callers bound their number.
    static std::optional<std::vector<Triangle>> triangulate(const std::vector<GridPoint>& outline);
};

} // namespace engine
