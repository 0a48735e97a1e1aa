#pragma once
#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Vec2.h"

namespace engine {

/// A way across a navigation surface: straight legs between corners.
struct NavPath {
    enum class Status {
        /// It ends at the point asked for.
        Complete,
        /// That point is off the surface or cannot be reached from the start; the path ends at
        /// the nearest point that can.
        Partial,
        /// There is no surface to walk on.
        Invalid,
    };

    /// From the start (on the surface, or the nearest point of it) to the end; empty when invalid.
    std::vector<Vec2> corners;
    Status status = Status::Invalid;

    /// The length of all its legs.
    double length() const;
};

/// How an agent's `pathStatus` names each status.
constexpr std::array<std::string_view, 3> enumWords(NavPath::Status) {
    return {"PathComplete", "PathPartial", "PathInvalid"};
}

} // namespace engine
