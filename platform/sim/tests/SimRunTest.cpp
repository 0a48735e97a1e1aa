/*
 * Plays real runs on the game's content and checks what comes out. Some tests go through the whole
 * command: options() builds the settings, and simulate() runs them with string streams for output
 * and reads the CSV back. Others call JobPool or RunPlayer directly, to see an exception or the
 * game's own state after a run.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "game/standing/RunRecord.h"
#include "platform/sim/GameTable.h"
#include "platform/sim/JobPool.h"
#include "platform/sim/RunPlayer.h"
#include "platform/sim/RunSeed.h"
#include "platform/sim/SimCommand.h"
#include "platform/sim/Strategy.h"
#include "platform/sim/Summary.h"

namespace {

// A file that cannot be opened gives an empty string, not an error.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Goes through the real parser, so the tests get the command's own defaults and limits. A refused
// line is recorded as a failure, and default options come back so that the caller can go on.
sim::SimOptions options(int runs, const std::string& strategy, std::uint64_t seed, int jobs) {
    std::string error;
    auto o = sim::SimOptions::parse({"--runs", std::to_string(runs), "--strategy", strategy, "--seed",
                                     std::to_string(seed), "--jobs", std::to_string(jobs)},
                                    error);
    EXPECT_TRUE(o) << error;
    return o.value_or(sim::SimOptions{});
}

struct SimOutput {
    std::string report, csv, err;
    // Stays -1 until runSim has returned a status.
    int status = -1;
};

// Takes the options by value because it sets the CSV path itself. The file is read only after
// runSim returns, and a later call with the same name reuses the path.
SimOutput simulate(sim::SimOptions o, const std::string& csvName) {
    SimOutput got;
    o.csv = ::testing::TempDir() + csvName;
    std::ostringstream out, err;
    got.status = sim::runSim(o, NOVELA_CONTENT, out, err, false);
    got.report = out.str();
    got.err = err.str();
    got.csv = readFile(o.csv);
    return got;
}

// Five runs of Clásico's four strategies make 20, which three jobs cannot share equally, so rows
// that followed the split between jobs would show up as a difference.
TEST(SimRun, TheSameSeedGivesTheSameReportAndRowsWhateverTheJobs) {
    const SimOutput one = simulate(options(5, "all", 42, 1), "one.csv");
    const SimOutput two = simulate(options(5, "all", 42, 2), "two.csv");
    const SimOutput three = simulate(options(5, "all", 42, 3), "three.csv");
    ASSERT_EQ(one.status, 0) << one.err;
    ASSERT_EQ(two.status, 0) << two.err;
    ASSERT_EQ(three.status, 0) << three.err;
    EXPECT_EQ(one.report, two.report);
    EXPECT_EQ(one.csv, two.csv);
    EXPECT_EQ(one.report, three.report);
    EXPECT_EQ(one.csv, three.csv);
    // The timing goes to the error stream alone, so the report can be compared as it stands.
    EXPECT_NE(one.err.find("runs/s"), std::string::npos) << one.err;
    EXPECT_EQ(one.report.find("runs/s"), std::string::npos);

    const SimOutput other = simulate(options(5, "all", 43, 2), "other.csv");
    ASSERT_EQ(other.status, 0) << other.err;
    // Another seed must change the rows. This also shows that the equal files above were not
    // merely all empty.
    EXPECT_NE(other.csv, one.csv);
}

TEST(SimRun, TheReportsSharesAddUpToTheRunsInEitherMode) {
    for (const game::GameMode mode : {game::GameMode::Clasico, game::GameMode::Desafio}) {
        SCOPED_TRACE(std::string(game::entryOf(mode).word));
        sim::SimOptions o = options(7, "all", 5, 2);
        o.mode = mode;
        // options() passes no --mode, so its `all` was expanded for Clásico. Without this line the
        // newcomer would be missing from the Desafío round.
        o.strategies = sim::allStrategiesFor(mode);
        const SimOutput got = simulate(o, "shares.csv");
        ASSERT_EQ(got.status, 0) << got.err;
        // The first line names the mode, but for Clásico, whose report reads as it always did.
        EXPECT_EQ(got.report.substr(0, got.report.find('\n')),
                  mode == game::GameMode::Clasico ? "novela sim: 7 runs per strategy, seed 5"
                                                  : "novela sim: 7 runs per strategy, seed 5, mode desafio");
        // Every outcome line of a strategy: name, count, share; their counts add up to its runs.
        std::map<std::string, int> counted;
        std::map<std::string, double> shares;
        std::string strategy;
        std::istringstream lines(got.report);
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            std::string first;
            words >> first;
            // A line such as "strategy random (7 runs)" names the strategy that the outcome lines
            // after it belong to.
            if (first == "strategy") {
                words >> strategy;
                continue;
            }
            int n = 0;
            std::string share;
            // The first word must be an outcome's name, with a count and a share after it, which
            // passes over the headings and the rows per day.
            if (sim::outcomeNamed(first) && words >> n >> share) {
                counted[strategy] += n;
                // stod stops at the percent sign, so "42.9%" adds 42.9.
                shares[strategy] += std::stod(share);
            }
        }
        // A strategy whose outcome lines were not found has no entry, and the loop below would not
        // notice it.
        ASSERT_EQ(counted.size(), o.strategies.size()) << got.report;
        for (const auto& [name, n] : counted) {
            EXPECT_EQ(n, 7) << name;
            // Each share is off by at most 0.05. Counts of 2, 2 and 3, for example, print as 28.6,
            // 28.6 and 42.9, which add up to 100.1.
            EXPECT_NEAR(shares[name], 100.0, 0.35) << name; // seven shares rounded to a tenth
        }
    }
}

// The impossible run, strategy 99, stands between two that can be played. Jobs are processes, and
// an exception cannot cross from one to another by itself, so the same text for one job and for
// two shows that the reason is carried back.
TEST(SimRun, ARunThatCannotBePlayedStopsTheCommandWithItsReason) {
    sim::GameTable table(NOVELA_CONTENT);
    const std::vector<sim::PlannedRun> plan{{0, 0, 1}, {99, 1, 2}, {0, 2, 3}};
    for (int jobs : {1, 2}) {
        try {
            sim::JobPool::play(table, plan, jobs, {});
            ADD_FAILURE() << "played a run of a strategy that does not exist, jobs " << jobs;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "there is no strategy number 99") << jobs;
        }
    }
}

TEST(SimRun, ContentWithoutTheGameSceneIsAnErrorOfOneLine) {
    sim::SimOptions o = options(1, "random", 1, 1);
    std::ostringstream out, err;
    EXPECT_EQ(sim::runSim(o, ::testing::TempDir() + "no-such-content", out, err, false), 1);
    EXPECT_EQ(out.str(), "");
    const std::string message = err.str();
    EXPECT_EQ(message.rfind("novela sim: ", 0), 0u) << message;
    // The first line break must be the last character, so the message is exactly one line. An
    // empty message would pass this check alone, as npos equals 0 - 1, but not the one before it.
    EXPECT_EQ(message.find('\n'), message.size() - 1) << message;
}

} // namespace

// The summary at a run's end draws the game's own record of each day's close; the simulator
// reads the same moment off the stat block. Both must tell the same days, or the summary says
// something the balance report does not.
TEST(SimRun, TheGamesRecordOfEachDayIsWhatTheSimulatorReports) {
    sim::GameTable table(NOVELA_CONTENT);
    sim::RunPlayer player(table);
    const auto& names = sim::strategyNames();
    for (int strategy = 0; strategy < int(names.size()); ++strategy) {
        for (int run = 0; run < 3; ++run) {
            SCOPED_TRACE(names[std::size_t(strategy)] + " run " + std::to_string(run));
            // The seed depends on the run and not on the strategy, so the strategies all face the
            // same three seeds.
            const sim::RunResult result = player.play(strategy, run, sim::runSeed(7, run));
            const auto* record = table.find<game::RunRecord>();
            ASSERT_NE(record, nullptr);
            // Days the record does not hold stay empty, so the comparison also fails when one side
            // has a day that the other lacks.
            std::array<std::optional<int>, sim::RunResult::kDays> money{}, reputation{};
            for (const game::DayFigures& d : record->days) {
                // Checked before day - 1 is used as an index; a day outside 1 to kDays would write
                // past the arrays.
                ASSERT_GE(d.day, 1);
                ASSERT_LE(d.day, sim::RunResult::kDays);
                money[std::size_t(d.day - 1)] = d.money;
                reputation[std::size_t(d.day - 1)] = d.reputation;
            }
            EXPECT_EQ(money, result.moneyByDay);
            EXPECT_EQ(reputation, result.reputationByDay);
            EXPECT_TRUE(record->ended());
        }
    }
}
