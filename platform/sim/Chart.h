#pragma once
#include <string>
#include <vector>

#include "platform/sim/Summary.h"

namespace sim {

/// Draws the chart of --chart with PLplot's cairo driver: on the left the share of each
/// ending and failure per strategy, on the right money at each day's close per strategy (mean
/// and spread). FILE ending in .svg gives SVG, anything else PNG. Throws std::runtime_error
/// with one line naming the file when it cannot be drawn or written.
void drawChart(const std::string& file, const std::vector<StrategySummary>& summaries, int runsPerStrategy,
               unsigned long long seed, game::GameMode mode = game::GameMode::Clasico);

} // namespace sim
