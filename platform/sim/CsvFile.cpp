/*
 * Turns run results into comma-separated text and writes it to a file. The whole text is built in
 * memory first, so the file is opened only once every row is ready.
 */
#include "platform/sim/CsvFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "platform/sim/Strategy.h"

namespace sim {

std::string csvText(const std::vector<RunResult>& results) {
    std::string text = "strategy,run,seed,outcome,day,moves,errors,money,reputation,rating,good_actions";
    // All money columns come before all reputation columns, as in money_day1 to reputation_day1;
    // the loops over each row must keep the header's order.
    for (const char* figure : {"money", "reputation"})
        for (int d = 1; d <= RunResult::kDays; ++d) text += std::string(",") + figure + "_day" + std::to_string(d);
    text += '\n';
    const auto& names = strategyNames();
    for (const RunResult& r : results) {
        // An index outside the name list, negative ones included, is written as its number.
        text += r.strategy >= 0 && std::size_t(r.strategy) < names.size() ? names[std::size_t(r.strategy)]
                                                                           : std::to_string(r.strategy);
        text += ',' + std::to_string(r.run);
        text += ',' + std::to_string(r.seed);
        text += ',' + std::string(outcomeName(r.outcome));
        for (int v : {r.day, r.moves, r.errors, r.money, r.reputation, r.rating, r.goodActions})
            text += ',' + std::to_string(v);
        // A day without a value still adds its comma, so later columns stay aligned.
        for (const auto* days : {&r.moneyByDay, &r.reputationByDay})
            for (const auto& v : *days) text += ',' + (v ? std::to_string(*v) : std::string());
        text += '\n';
    }
    return text;
}

void writeCsv(const std::string& file, const std::vector<RunResult>& results) {
    const std::string text = csvText(results);
    std::FILE* out = std::fopen(file.c_str(), "w");
    if (!out) throw std::runtime_error("cannot write " + file + ": " + std::strerror(errno));
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    // Saved before fclose, which may change errno; buffered bytes can also fail only at the close,
    // so both results count.
    const int writeErrno = errno;
    const bool closed = std::fclose(out) == 0;
    if (!written || !closed)
        throw std::runtime_error("cannot write " + file + ": " + std::strerror(written ? errno : writeErrno));
}

} // namespace sim
