#pragma once
#include <array>
#include <iosfwd>
#include <string>
#include <vector>

#include "game/rules/GameMode.h"
#include "platform/sim/Outcome.h"
#include "platform/sim/RunResult.h"

namespace sim {

/// Mean and spread (the population standard deviation) of one figure over the runs that have
/// it; `runs` is how many had it.
struct Spread {
    int runs = 0;
    double mean = 0, sd = 0;
};

/// One strategy's runs summed up.
struct StrategySummary {
    std::string name;
    int runs = 0;
    std::array<int, kOutcomes.size()> outcomes{}; // by the order of kOutcomes
    /// For each failure, how many runs it ended on each day (index day - 1; the tutorial's day
    /// 0 counts as day 1).
    std::array<std::array<int, RunResult::kDays>, kOutcomes.size()> outcomeByDay{};
    double meanDay = 0;
    std::array<Spread, RunResult::kDays> money{}, reputation{};
    long long errors = 0; // error lines the game logged, over all runs

    int count(Outcome o) const { return outcomes[std::size_t(o)]; }
    double share(Outcome o) const { return runs > 0 ? double(count(o)) / runs : 0; }
};

/// Sums the results up by strategy, in the order the strategies first appear.
std::vector<StrategySummary> summarise(const std::vector<RunResult>& results);

/// The report on standard output: per strategy the share of each ending and failure, the mean
/// day reached, money and reputation per day. It holds nothing that depends on the machine or
/// the number of jobs, so the same seed gives the same text. Its first line names the mode,
/// unless it is Clásico, whose report reads as it did before there were modes.
void writeReport(std::ostream& out, const std::vector<StrategySummary>& summaries, int runsPerStrategy,
                 unsigned long long seed, game::GameMode mode = game::GameMode::Clasico);

/// How the report's first line and the chart's title name the mode: nothing for Clásico, else
/// ", mode " and its word.
std::string modeMention(game::GameMode mode);

} // namespace sim
