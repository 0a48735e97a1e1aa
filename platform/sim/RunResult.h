#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "game/rules/GameMode.h"
#include "platform/sim/Outcome.h"

namespace sim {

/// What one run came to: how it ended, the day it reached, and the money and reputation when
/// each day's results were closed (days it never closed are left empty).
struct RunResult {
    /// The days a run can close: one for each day of the game, which lasts as long in every mode.
    static constexpr int kDays = game::rulesOf(game::GameMode{}).lastDay;
    static_assert(std::ranges::all_of(game::kModes, [](const game::ModeEntry& m) { return m.rules->lastDay == kDays; }));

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
