/*
 * Writes a result as one line of space-separated fields and reads it back by position. The order
 * of the fields is the whole format, so toLine and fromLine have to change together, and outcome
 * names must contain no spaces.
 */
#include "platform/sim/RunResult.h"

#include <sstream>

namespace sim {
namespace {

// A real figure of this value would come back as an empty day.
constexpr int kNone = -2147483647 - 1; // a day without a figure, on the wire

} // namespace

std::string RunResult::toLine() const {
    std::ostringstream out;
    out << strategy << ' ' << run << ' ' << seed << ' ' << outcomeName(outcome) << ' ' << day << ' ' << moves << ' ' << errors << ' '
        << money << ' ' << reputation << ' ' << rating << ' ' << goodActions;
    for (int d = 0; d < kDays; ++d) out << ' ' << moneyByDay[size_t(d)].value_or(kNone);
    for (int d = 0; d < kDays; ++d) out << ' ' << reputationByDay[size_t(d)].value_or(kNone);
    return out.str();
}

std::optional<RunResult> RunResult::fromLine(const std::string& line) {
    std::istringstream in(line);
    RunResult r;
    std::string outcome;
    in >> r.strategy >> r.run >> r.seed >> outcome >> r.day >> r.moves >> r.errors >> r.money >> r.reputation >> r.rating >>
        r.goodActions;
    auto named = outcomeNamed(outcome);
    if (!in || !named) return std::nullopt;
    r.outcome = *named;
    for (auto* days : {&r.moneyByDay, &r.reputationByDay})
        for (auto& slot : *days) {
            int v = 0;
            if (!(in >> v)) return std::nullopt;
            if (v != kNone) slot = v;
        }
    std::string rest;
    // A further word, as when two lines have run together, makes the whole line invalid.
    if (in >> rest) return std::nullopt;
    return r;
}

} // namespace sim
