#pragma once
#include <iosfwd>
#include <string>

#include "platform/sim/SimOptions.h"

namespace sim {

/// `novela sim`: plays every run the options ask for on the game in `contentDir`, writes the
/// report to `out`, the CSV and the chart where asked, and the timing (and, when
/// `progressBar`, the bar) to `err`. Returns the exit status: 0, or 1 with one line on `err`
/// saying what went wrong.
int runSim(const SimOptions& options, const std::string& contentDir, std::ostream& out, std::ostream& err,
           bool progressBar);

} // namespace sim
