/*
 * Multiplies a double state by 48271 and keeps the remainder; a seed remainder of zero becomes
 * 2147483646.
 */
#include "story/InkRandom.h"

#include <cmath>

namespace story {

namespace {
constexpr double kModulus = 2147483647.0;
}

InkRandom::InkRandom(double seed) : state_(std::fmod(seed, kModulus)) {
    if (state_ <= 0) state_ += kModulus - 1;
}

double InkRandom::next() {
    state_ = std::fmod(state_ * 48271.0, kModulus);
    return state_;
}

} // namespace story
