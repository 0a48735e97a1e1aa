/*
 * Draws a one-line bar that overwrites itself by returning the cursor, with the rate averaged
 * since construction. Nothing is drawn when the bar is hidden or the total is zero, and finish
 * erases only what update drew.
 */
#include "platform/sim/ProgressBar.h"

#include <cstdio>
#include <ostream>
#include <string>

namespace sim {
namespace {

constexpr int kWidth = 30;
constexpr auto kRedraw = std::chrono::milliseconds(100);

} // namespace

ProgressBar::ProgressBar(std::ostream& out, std::size_t total, bool shown)
    : out_(out), total_(total), shown_(shown), start_(std::chrono::steady_clock::now()) {}

void ProgressBar::update(std::size_t done) {
    if (!shown_ || total_ == 0) return;
    const auto now = std::chrono::steady_clock::now();
    // The first draw and the one where done reaches total_ skip the wait, so even a short job
    // shows a full bar.
    if (drawn_ && now - lastDrawn_ < kRedraw && done < total_) return;
    lastDrawn_ = now;
    drawn_ = true;
    // 45 of 60 gives 22 hashes and 8 dots; done must not exceed total_, or the dot count turns
    // negative.
    const int filled = int(double(done) / double(total_) * kWidth);
    const double seconds = std::chrono::duration<double>(now - start_).count();
    char line[160];
    std::snprintf(line, sizeof line, "\r[%s%s] %3d%%  %zu/%zu runs  %.0f runs/s ", std::string(size_t(filled), '#').c_str(),
                  std::string(size_t(kWidth - filled), '.').c_str(), int(100.0 * double(done) / double(total_)), done,
                  total_, seconds > 0 ? double(done) / seconds : 0.0);
    out_ << line << std::flush;
}

void ProgressBar::finish() {
    if (drawn_) out_ << "\r\033[K" << std::flush;
    drawn_ = false;
}

} // namespace sim
