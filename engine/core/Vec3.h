#pragma once
#include "engine/core/Vec2.h"

namespace engine {

/// A point in the world with a depth: x and y as on the screen plane (y up), z toward the viewer.
/// The world is flat, so z is 0 wherever the engine places something; navigation destinations and
/// object rotations still carry all three, as callers write them.
struct Vec3 {
    double x = 0;
    double y = 0;
    double z = 0;

    /// The point on the screen plane.
    Vec2 xy() const { return {x, y}; }
    friend bool operator==(Vec3 a, Vec3 b) = default;
};

} // namespace engine
