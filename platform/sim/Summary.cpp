/*
 * Turns a list of run results into one summary per strategy and prints the summaries as a
 * fixed-width text report. summarise gathers running sums beside the summaries while it walks the
 * results, and works out means and spreads after the last one. writeReport reads those finished
 * summaries and adds up nothing itself, so summarise has to come first.
 */
#include "platform/sim/Summary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>

#include "platform/sim/Strategy.h"

namespace sim {
namespace {

// Totals that give mean and deviation without keeping the values. For 2 and 4 the sum is 6 and the
// squares are 20, so the mean is 3 and the deviation is sqrt(20 / 2 - 9) = 1.
struct Sums {
    double sum = 0, squares = 0;
    int runs = 0;
    void add(double v) {
        sum += v;
        squares += v * v;
        ++runs;
    }
    Spread spread() const {
        Spread s;
        s.runs = runs;
        // With no values the spread stays all zero, and 0 / 0 is never worked out.
        if (runs == 0) return s;
        s.mean = sum / runs;
        // For equal values rounding can bring the difference just below zero, and the square root
        // would then be NaN.
        s.sd = std::sqrt(std::max(0.0, squares / runs - s.mean * s.mean));
        return s;
    }
};

// The pattern must take exactly one double; text beyond 63 characters is cut off.
std::string format(const char* pattern, double a) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, a);
    return text;
}

// Five places before the sign keep the column straight: 1 of 7 gives " 14.3%".
std::string percent(int count, int runs) { return format("%5.1f%%", runs > 0 ? 100.0 * count / runs : 0.0); }

bool isFailure(Outcome o) {
    return o == Outcome::FailedReputation || o == Outcome::FailedMoney || o == Outcome::FailedRating;
}

} // namespace

std::vector<StrategySummary> summarise(const std::vector<RunResult>& results) {
    std::vector<StrategySummary> summaries;
    // Holds the strategy number behind summaries[k]. This vector, money, reputation, daySums and
    // summaries grow together, so one k fits them all.
    std::vector<int> strategyOf;
    std::vector<std::array<Sums, RunResult::kDays>> money, reputation;
    std::vector<double> daySums;
    for (const RunResult& r : results) {
        std::size_t k = 0;
        while (k < strategyOf.size() && strategyOf[k] != r.strategy) ++k;
        if (k == strategyOf.size()) {
            strategyOf.push_back(r.strategy);
            StrategySummary s;
            const auto& names = strategyNames();
            // A number outside the name list stands for itself, so 99 is reported as "99".
            s.name = r.strategy >= 0 && std::size_t(r.strategy) < names.size() ? names[std::size_t(r.strategy)]
                                                                                : std::to_string(r.strategy);
            summaries.push_back(s);
            money.emplace_back();
            reputation.emplace_back();
            daySums.push_back(0);
        }
        // Taken after the push_back above, which may move the summaries and leave an earlier
        // reference dangling.
        StrategySummary& s = summaries[k];
        ++s.runs;
        ++s.outcomes[std::size_t(r.outcome)];
        // Keeps the index below inside the array: day 0 counts as day 1, and a day past kDays as
        // the last. The mean day uses the day as it came.
        const int day = std::clamp(r.day, 1, RunResult::kDays);
        ++s.outcomeByDay[std::size_t(r.outcome)][std::size_t(day - 1)];
        daySums[k] += r.day;
        s.errors += r.errors;
        for (int d = 0; d < RunResult::kDays; ++d) {
            // A day without a figure is left out rather than added as zero, so it neither lowers
            // the mean nor counts in that day's runs.
            if (r.moneyByDay[std::size_t(d)]) money[k][std::size_t(d)].add(*r.moneyByDay[std::size_t(d)]);
            if (r.reputationByDay[std::size_t(d)]) reputation[k][std::size_t(d)].add(*r.reputationByDay[std::size_t(d)]);
        }
    }
    for (std::size_t k = 0; k < summaries.size(); ++k) {
        StrategySummary& s = summaries[k];
        s.meanDay = s.runs > 0 ? daySums[k] / s.runs : 0;
        for (int d = 0; d < RunResult::kDays; ++d) {
            s.money[std::size_t(d)] = money[k][std::size_t(d)].spread();
            s.reputation[std::size_t(d)] = reputation[k][std::size_t(d)].spread();
        }
    }
    return summaries;
}

std::string modeMention(game::GameMode mode) {
    if (mode == game::GameMode::Clasico) return {};
    return ", mode " + std::string(game::entryOf(mode).word);
}

void writeReport(std::ostream& out, const std::vector<StrategySummary>& summaries, int runsPerStrategy,
                 unsigned long long seed, game::GameMode mode) {
    out << "novela sim: " << runsPerStrategy << " run" << (runsPerStrategy == 1 ? "" : "s")
        << " per strategy, seed " << seed << modeMention(mode) << "\n";
    for (const StrategySummary& s : summaries) {
        out << "\nstrategy " << s.name << " (" << s.runs << " runs)\n";
        out << "  outcome              runs   share\n";
        for (Outcome o : kOutcomes) {
            const int n = s.count(o);
            char line[96];
            std::snprintf(line, sizeof line, "  %-18s %6d  %s", std::string(outcomeName(o)).c_str(), n,
                          percent(n, s.runs).c_str());
            out << line;
            // Days without such a failure are left out; " 3:2" means that two runs failed on day
            // 3.
            if (isFailure(o) && n > 0) {
                out << "   on day";
                for (int d = 0; d < RunResult::kDays; ++d)
                    if (int c = s.outcomeByDay[std::size_t(o)][std::size_t(d)]) out << ' ' << (d + 1) << ':' << c;
            }
            out << '\n';
        }
        out << "  mean day reached " << format("%.2f", s.meanDay) << '\n';
        out << "  at each day's close   runs   money mean     sd   reputation mean   sd\n";
        for (int d = 0; d < RunResult::kDays; ++d) {
            const Spread& m = s.money[std::size_t(d)];
            const Spread& r = s.reputation[std::size_t(d)];
            char line[128];
            // A day for which no run has money shows a count of 0 and no means, so that a zero is
            // not read as a real average.
            if (m.runs == 0) {
                std::snprintf(line, sizeof line, "  day %2d              %6d\n", d + 1, 0);
            } else {
                std::snprintf(line, sizeof line, "  day %2d              %6d %12.1f %7.1f %17.2f %5.2f\n", d + 1, m.runs,
                              m.mean, m.sd, r.mean, r.sd);
            }
            out << line;
        }
        if (s.errors > 0) out << "  the game logged " << s.errors << " error lines in these runs\n";
    }
}

} // namespace sim
