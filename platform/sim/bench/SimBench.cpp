#include <benchmark/benchmark.h>

#include "platform/sim/GameTable.h"
#include "platform/sim/RunPlayer.h"
#include "platform/sim/RunSeed.h"

namespace {

void BM_RandomRunsOneProcess(benchmark::State& state) {
    sim::GameTable table(NOVELA_CONTENT);
    sim::RunPlayer player(table);
    int run = 0;
    for (auto _ : state) {
        auto r = player.play(0, run, sim::runSeed(1, std::uint64_t(run)));
        benchmark::DoNotOptimize(r);
        ++run;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RandomRunsOneProcess)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
