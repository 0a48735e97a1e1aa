/*
 * Lays out the whole plan up front, then deals its positions out to the jobs in turn, so the
 * shares never overlap and together cover the plan.
 */
#include "platform/sim/RunPlan.h"

#include "platform/sim/RunSeed.h"

namespace sim {

std::vector<PlannedRun> planRuns(const std::vector<int>& strategies, int runs, std::uint64_t seed) {
    std::vector<PlannedRun> plan;
    plan.reserve(strategies.size() * std::size_t(runs > 0 ? runs : 0));
    for (int strategy : strategies)
        for (int run = 0; run < runs; ++run) plan.push_back({strategy, run, runSeed(seed, std::uint64_t(run))});
    return plan;
}

std::vector<std::size_t> shareOfJob(std::size_t planSize, int job, int jobs) {
    std::vector<std::size_t> share;
    if (jobs < 1 || job < 0 || job >= jobs) return share;
    // Of 7 runs and 3 jobs, job 0 plays 0, 3 and 6, and job 1 plays 1 and 4.
    for (std::size_t at = std::size_t(job); at < planSize; at += std::size_t(jobs)) share.push_back(at);
    return share;
}

} // namespace sim
