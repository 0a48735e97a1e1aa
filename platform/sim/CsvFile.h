#pragma once
#include <string>
#include <vector>

#include "platform/sim/RunResult.h"

namespace sim {

/// The header and one row per run, as --csv writes them: the run's strategy, index and seed,
/// how it ended, the day, moves and error lines, the stats at the end, then money and
/// reputation at each day's close (empty for a day it never closed).
std::string csvText(const std::vector<RunResult>& results);

/// Writes csvText to FILE; throws std::runtime_error naming the file and the reason when it
/// cannot be written whole.
void writeCsv(const std::string& file, const std::vector<RunResult>& results);

} // namespace sim
