/*
 * Drives one game from its seed to its end in a loop: look for an outcome, let the strategy move,
 * and otherwise let the table wait. The table is shared between runs and started again by begin,
 * while the strategy and its generator are made anew for each run. Figures come from the table's
 * live stats, taken as each day's results close and once more at the end.
 */
#include "platform/sim/RunPlayer.h"

#include <stdexcept>
#include <string>

#include "game/standing/PlayerVariables.h"
#include "platform/sim/GameTable.h"
#include "platform/sim/RunSeed.h"
#include "platform/sim/Strategy.h"

namespace sim {

RunResult RunPlayer::play(int strategy, int run, std::uint64_t seed) {
    RunResult result;
    result.strategy = strategy;
    result.run = run;
    result.seed = seed;
    const auto& names = strategyNames();
    if (strategy < 0 || std::size_t(strategy) >= names.size())
        throw std::runtime_error("there is no strategy number " + std::to_string(strategy));
    auto player = makeStrategy(names[std::size_t(strategy)]);
    engine::RandomGenerator choices(strategySeed(seed));
    table_.begin(seed);
    const game::PlayerVariables* stats = table_.stats();
    auto day = [stats] { return stats ? stats->cycle : 0; };

    for (;;) {
        // Asked before the move limit, so a run that ends on its last allowed move keeps its real
        // outcome.
        if (auto ended = table_.outcome()) {
            result.outcome = *ended;
            break;
        }
        // Both this exit and the one below leave the outcome at its default, Stuck.
        if (result.moves >= kMoveLimit) break;
        const bool onResults = table_.phase() == GamePhase::Results;
        // Taken before the move because the move may change the day; day 3 fills slot 2.
        const int dayBefore = day();
        const bool moved = player->play(table_, choices);
        if (!moved && !table_.wait()) break; // nothing to do and nothing to wait for
        ++result.moves;
        // Closing the results closes the day (the tutorial's is day 0 and not counted).
        if (onResults && table_.phase() != GamePhase::Results && dayBefore >= 1 && dayBefore <= RunResult::kDays && stats) {
            result.moneyByDay[size_t(dayBefore - 1)] = stats->money;
            result.reputationByDay[size_t(dayBefore - 1)] = stats->reputation;
        }
    }
    result.day = day();
    result.errors = table_.errors();
    if (stats) {
        result.money = stats->money;
        result.reputation = stats->reputation;
        result.rating = stats->rating;
        result.goodActions = stats->goodActions;
    }
    return result;
}

} // namespace sim
