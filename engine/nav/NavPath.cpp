/*
 * Adds up a path's straight legs; fewer than two corners give 0.
 */
#include "engine/nav/NavPath.h"

#include <cmath>

namespace engine {

double NavPath::length() const {
    double total = 0;
    for (size_t i = 1; i < corners.size(); ++i) total += std::hypot(corners[i].x - corners[i - 1].x, corners[i].y - corners[i - 1].y);
    return total;
}

} // namespace engine
