#include <gtest/gtest.h>

#include "platform/sim/GameTable.h"
#include "platform/sim/JobPool.h"
#include "platform/sim/RunPlan.h"
#include "platform/sim/Strategy.h"

namespace {

int strategyNumber(const std::string& name) {
    const auto& names = sim::strategyNames();
    return int(std::find(names.begin(), names.end(), name) - names.begin());
}

/// A few runs of one strategy, played in this process.
std::vector<sim::RunResult> play(const std::string& strategy, int runs, std::uint64_t seed,
                                 game::GameMode mode = game::GameMode::Clasico) {
    sim::GameTable table(NOVELA_CONTENT, mode);
    return sim::JobPool::play(table, sim::planRuns({strategyNumber(strategy)}, runs, seed), 1, {});
}

bool isEnding(sim::Outcome o) { return o == sim::Outcome::Good || o == sim::Outcome::Neutral || o == sim::Outcome::Bad; }

TEST(SimStrategies, ACarefulRunReachesDayTenAndAnEndingWithEveryDayClosed) {
    for (const auto& r : play("careful", 6, 11)) {
        SCOPED_TRACE("careful run " + std::to_string(r.run));
        EXPECT_TRUE(isEnding(r.outcome)) << sim::outcomeName(r.outcome);
        EXPECT_EQ(r.day, 10);
        EXPECT_EQ(r.errors, 0);
        for (int d = 0; d < sim::RunResult::kDays; ++d) {
            ASSERT_TRUE(r.moneyByDay[std::size_t(d)]) << "day " << d + 1 << " never closed";
            EXPECT_GT(*r.moneyByDay[std::size_t(d)], 0) << "day " << d + 1;
        }
        // Ten clean days with both bills paid make ten good actions.
        EXPECT_EQ(r.outcome, sim::Outcome::Good);
    }
}

TEST(SimStrategies, EveryStrategyEndsItsRunsOnAnEndingOrAFailureScreenInEitherMode) {
    for (const game::GameMode mode : {game::GameMode::Clasico, game::GameMode::Desafio})
        for (const auto& name : sim::strategyNames())
            for (const auto& r : play(name, 8, 3, mode)) {
                SCOPED_TRACE(std::string(game::entryOf(mode).word) + " " + name + " run " + std::to_string(r.run));
                EXPECT_NE(r.outcome, sim::Outcome::Stuck) << "after " << r.moves << " moves";
                EXPECT_EQ(r.errors, 0);
            }
}

TEST(SimStrategies, TheGreedyPlayerNeverPaysItselfOutOfMoneyAndTheCorruptOneNeverEndsWell) {
    for (const auto& r : play("greedy", 8, 5)) EXPECT_NE(r.outcome, sim::Outcome::FailedMoney) << r.run;
    // The newcomer pays only what it can afford too: in Clásico, where nothing else takes money,
    // it never runs out.
    for (const auto& r : play("newcomer", 8, 5)) EXPECT_NE(r.outcome, sim::Outcome::FailedMoney) << r.run;
    // A corrupt day costs the good action that paying its bills earns back, so the corrupt
    // player never gets past the bad ending's count.
    for (const auto& r : play("corrupt", 8, 5)) {
        EXPECT_NE(r.outcome, sim::Outcome::Good) << r.run;
        EXPECT_LE(r.goodActions, 2) << r.run;
    }
}

} // namespace
