#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/sim/RunPlan.h"
#include "platform/sim/RunResult.h"

namespace sim {

class GameTable;

/// Plays a plan of runs on a table, in this process for one job, or in that many worker
/// processes forked from it, each playing its share (shareOfJob) and sending its results back
/// through a pipe. The game keeps process-wide state (the random sources, the log), which is
/// why the jobs are processes; the table is made before the fork, so every worker starts from
/// the scene already parsed.
class JobPool {
public:
    /// Told how many runs are done, after each one.
    using Progress = std::function<void(std::size_t done)>;

    /// Plays every run of `plan` and returns the results in plan order, so that whatever the
    /// number of jobs the same plan gives the same list. Throws std::runtime_error with one line
    /// when a run cannot be played or a worker fails.
    static std::vector<RunResult> play(GameTable& table, const std::vector<PlannedRun>& plan, int jobs,
                                       const Progress& progress);
};

} // namespace sim
