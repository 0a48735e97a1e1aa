#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/sim/RunPlan.h"
#include "platform/sim/RunResult.h"

namespace sim {

class GameTable;

/// Plays a plan of runs on J threads, each job at a game table of its own (an engine of its
/// own: its random sources, its log, its caches), each playing its share of the plan
/// (shareOfJob). The first job plays at the table it is given; every other one makes its own
/// on the same content, so it parses the scene and compiles the stories once for itself.
class JobPool {
public:
    /// Told how many runs are done, after each one, from whichever job finished it (one call at
    /// a time).
    using Progress = std::function<void(std::size_t done)>;

    /// Plays every run of `plan` and returns the results in plan order, so that whatever the
    /// number of jobs the same plan gives the same list. Throws std::runtime_error with one line
    /// when a run cannot be played: the first failure in plan order among the jobs.
    static std::vector<RunResult> play(GameTable& table, const std::vector<PlannedRun>& plan, int jobs,
                                       const Progress& progress);
};

} // namespace sim
