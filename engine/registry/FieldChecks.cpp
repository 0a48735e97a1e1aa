/*
 * Range checks for field values: they return silently when the value fits and throw a FieldError
 * quoting it when it does not.
 */
#include "engine/registry/FieldChecks.h"

#include <string>

#include "engine/core/NumberText.h"
#include "engine/registry/TypeInfo.h"

namespace engine {

void notNegative(const double& value) {
    if (value < 0) throw FieldError("cannot be negative, found " + numberText(value));
}

void notNegative(const Vec2& value) {
    if (value.x < 0 || value.y < 0)
        throw FieldError("cannot be negative, found [" + numberText(value.x) + ", " + numberText(value.y) + "]");
}

void positive(const double& value) {
    // Negated so that NaN, which fails every ordered comparison, is refused too.
    if (!(value > 0)) throw FieldError("must be above 0, found " + numberText(value));
}

void atLeast(double value, double least) {
    if (!(value >= least)) throw FieldError("must be at least " + numberText(least) + ", found " + numberText(value));
}

} // namespace engine
