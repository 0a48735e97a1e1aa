#pragma once
// Draws for tests: always the lowest or highest value of the range, or a script of values.
#include <deque>
#include <memory>
#include <vector>

#include "game/random/Draw.h"

namespace gametest {

inline game::Draw lowestDraw() {
    return [](int a, int) { return a; };
}

inline game::Draw highestDraw() {
    return [](int a, int b) { return b > a ? b - 1 : a; };
}

/// Gives the scripted values in order, then the lowest value of each range.
inline game::Draw scriptedDraw(std::vector<int> values) {
    auto queue = std::make_shared<std::deque<int>>(values.begin(), values.end());
    return [queue](int a, int) {
        if (queue->empty()) return a;
        const int v = queue->front();
        queue->pop_front();
        return v;
    };
}

} // namespace gametest
