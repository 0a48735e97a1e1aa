#include <benchmark/benchmark.h>

#include "platform/sim/GameTable.h"
#include "platform/sim/JobPool.h"
#include "platform/sim/RunPlan.h"
#include "platform/sim/Strategy.h"

namespace {

// Runs per iteration: enough that forking the jobs is a small part of the time, as it is for
// the command's thousands.
constexpr int kRunsPerIteration = 1000;

/// Full runs (from the scene's load to an ending or a failure screen) per second, for one
/// strategy on a number of jobs; items_per_second is the figure, over all jobs together.
void BM_FullRuns(benchmark::State& state) {
    const int strategy = int(state.range(0));
    const int jobs = int(state.range(1));
    sim::GameTable table(NOVELA_CONTENT);
    std::uint64_t seed = 1;
    int days = 0, runs = 0;
    for (auto _ : state) {
        const auto results = sim::JobPool::play(table, sim::planRuns({strategy}, kRunsPerIteration, seed++), jobs, {});
        for (const auto& r : results) days += r.day;
        runs += int(results.size());
    }
    state.SetItemsProcessed(state.iterations() * kRunsPerIteration);
    state.SetLabel(sim::strategyNames()[std::size_t(strategy)] + ", " + std::to_string(jobs) + " job" +
                   (jobs == 1 ? "" : "s"));
    state.counters["mean_day"] = runs > 0 ? double(days) / runs : 0;
}

/// One load of the game scene and its first frame, the part of every run that no strategy
/// can shorten.
void BM_SceneLoad(benchmark::State& state) {
    sim::GameTable table(NOVELA_CONTENT);
    std::uint64_t seed = 1;
    for (auto _ : state) table.begin(seed++);
}
BENCHMARK(BM_SceneLoad)->Unit(benchmark::kMicrosecond);

void strategiesAndJobs(benchmark::internal::Benchmark* b) {
    for (int s = 0; s < int(sim::strategyNames().size()); ++s)
        for (int jobs : {1, 2}) b->Args({s, jobs});
}

BENCHMARK(BM_FullRuns)->Apply(strategiesAndJobs)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
