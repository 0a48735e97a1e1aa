#pragma once
#include <chrono>
#include <cstddef>
#include <iosfwd>

namespace sim {

/// The bar on the terminal while runs are played: one line, redrawn at most ten times a
/// second, cleared at the end so that only the timing line stays.
class ProgressBar {
public:
    ProgressBar(std::ostream& out, std::size_t total, bool shown);
    void update(std::size_t done);
    /// Clears the bar's line.
    void finish();

private:
    std::ostream& out_;
    std::size_t total_;
    bool shown_;
    bool drawn_ = false;
    std::chrono::steady_clock::time_point start_, lastDrawn_;
};

} // namespace sim
