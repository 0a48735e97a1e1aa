/*
 * Takes parsed options from plan to report: plays the plan through the job pool, then sums up the
 * results for the report, the CSV and the chart. A std::exception thrown on the way ends as one
 * line on err and status 1, so the order of the steps decides what has been written by then.
 */
#include "platform/sim/SimCommand.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <ostream>

#include "platform/sim/Chart.h"
#include "platform/sim/CsvFile.h"
#include "platform/sim/GameTable.h"
#include "platform/sim/JobPool.h"
#include "platform/sim/ProgressBar.h"
#include "platform/sim/Strategy.h"
#include "platform/sim/Summary.h"
#include "platform/sim/WritableFile.h"

namespace sim {
namespace {

// Keeps the order chosen, which becomes the plan's order. A name that matches nothing adds no
// index.
std::vector<int> strategyIndices(const std::vector<std::string>& chosen) {
    std::vector<int> indices;
    const auto& names = strategyNames();
    for (const auto& name : chosen)
        for (std::size_t k = 0; k < names.size(); ++k)
            if (names[k] == name) indices.push_back(int(k));
    return indices;
}

void writeTiming(std::ostream& err, std::size_t runs, double seconds, int jobs) {
    // 1000 runs in 4 seconds on 2 jobs give 250 runs/s and 125 per job. The division by jobs
    // relies on runSim passing at least 1.
    const double perSecond = seconds > 0 ? double(runs) / seconds : 0;
    char line[200];
    std::snprintf(line, sizeof line, "novela sim: %zu runs in %.2f s on %d job%s: %.0f runs/s, %.0f runs/s per job\n",
                  runs, seconds, jobs, jobs == 1 ? "" : "s", perSecond, perSecond / jobs);
    err << line;
}

} // namespace

int runSim(const SimOptions& options, const std::string& contentDir, std::ostream& out, std::ostream& err,
           bool progressBar) {
    try {
        const auto plan = planRuns(strategyIndices(options.strategies), options.runs, options.seed);
        // Output paths are checked before any game is played, so a path that fails here costs no
        // runs.
        if (!options.csv.empty()) checkWritable(options.csv);
        if (!options.chart.empty()) checkWritable(options.chart);
        GameTable table(contentDir, options.mode);
        // No more jobs than runs: 8 jobs for 3 runs become 3, while an empty plan still gets 1.
        const int jobs = std::max(1, std::min<int>(options.jobs, int(plan.size())));
        ProgressBar bar(err, plan.size(), progressBar);
        // The clock starts after the first table is built, so that load is not timed; the tables
        // other jobs make inside play are.
        const auto start = std::chrono::steady_clock::now();
        const auto results = JobPool::play(table, plan, jobs, [&bar](std::size_t done) { bar.update(done); });
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        bar.finish();

        const auto summaries = summarise(results);
        writeReport(out, summaries, options.runs, options.seed, options.mode);
        // The report is flushed before the files are written, so a failing CSV or chart does not
        // lose it.
        out.flush();
        if (!options.csv.empty()) writeCsv(options.csv, results);
        if (!options.chart.empty()) drawChart(options.chart, summaries, options.runs, options.seed, options.mode);
        writeTiming(err, results.size(), seconds, jobs);
        return 0;
    } catch (const std::exception& e) {
        err << "novela sim: " << e.what() << '\n';
        return 1;
    }
}

} // namespace sim
