#pragma once
#include <cstdint>
#include <vector>

namespace sim {

/// One run to play: which strategy, which run of it, on which seed.
struct PlannedRun {
    int strategy = 0; // index into strategyNames()
    int run = 0;
    std::uint64_t seed = 0;
};

/// Every run of a command, in the order the report lists them: each strategy's runs 0..N-1,
/// the strategies in the order given. Run i of every strategy plays on runSeed(seed, i).
std::vector<PlannedRun> planRuns(const std::vector<int>& strategies, int runs, std::uint64_t seed);

/// The positions in the plan that job `job` of `jobs` plays: every jobs-th one from its own
/// index, so that each job gets its share of every strategy however their runs differ in cost.
std::vector<std::size_t> shareOfJob(std::size_t planSize, int job, int jobs);

} // namespace sim
