#pragma once

#include <cstdint>

namespace save {

/// The five stats a save file keeps. Plain data: the game copies its live stats in and out.
struct StatRecord {
    std::int32_t reputation = 0;
    std::int32_t money = 0;
    std::int32_t rating = 0;
    std::int32_t goodActions = 0;
    std::int32_t cycle = 0;

    friend bool operator==(const StatRecord&, const StatRecord&) = default;
};

} // namespace save
