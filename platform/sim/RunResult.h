#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/sim/Outcome.h"

namespace sim {

/// What one run came to: how it ended, the day it reached, and the money and reputation when
/// each day's results were closed (days it never closed are left empty).
struct RunResult {
    static constexpr int kDays = 10;

    int strategy = 0; // index into strategyNames()
    int run = 0;
    std::uint64_t seed = 0;
    Outcome outcome = Outcome::Stuck;
    int day = 0; // the day count when the run ended
    int moves = 0;
    int errors = 0; // error lines the game logged
    int money = 0, reputation = 0, rating = 0, goodActions = 0; // at the end
    std::array<std::optional<int>, kDays> moneyByDay{};
    std::array<std::optional<int>, kDays> reputationByDay{};

    /// One line of text for the pipe from a worker; fromLine reads it back (nothing when the
    /// line is not one).
    std::string toLine() const;
    static std::optional<RunResult> fromLine(const std::string& line);
};

} // namespace sim
