#pragma once
#include "engine/core/Vec2.h"

namespace engine {

// Limits a field can be declared with (Describe::field's third argument), checked whenever a
// scene or a scenario writes the field. Each throws FieldError saying what the value must be;
// the scene loader puts the place in front.

/// Not below 0.
void notNegative(const double& value);
/// Neither coordinate below 0, as for a size.
void notNegative(const Vec2& value);
/// Above 0.
void positive(const double& value);
/// Not below LEAST (for a check of a field's own, which passes its limit).
void atLeast(double value, double least);

} // namespace engine
