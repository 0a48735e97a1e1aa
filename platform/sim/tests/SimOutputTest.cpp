/*
 * Checks what becomes of run results once they are played: their one-line form, the summary and
 * report, the CSV rows and the chart, along with how a plan is shared among jobs and seeded.
 * Nearly all of it works on made-up results from one helper, whose figures follow a simple
 * formula, so expected means and cells can be worked out by hand. No game is played here; files go
 * to the test's temporary folder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "platform/sim/Chart.h"
#include "platform/sim/CsvFile.h"
#include "platform/sim/RunPlan.h"
#include "platform/sim/RunResult.h"
#include "platform/sim/RunSeed.h"
#include "platform/sim/Summary.h"

namespace {

// Builds a run that closed the first daysClosed days and stopped on the next. Money on day index d
// is 200 + 100 * d * (run + 1): run 0 has 200, 300, 400 and run 1 has 200, 400, 600. daysClosed
// must not exceed RunResult::kDays, or the loop writes past the arrays.
sim::RunResult sample(int strategy, int run, sim::Outcome outcome, int daysClosed) {
    sim::RunResult r;
    r.strategy = strategy;
    r.run = run;
    r.seed = sim::runSeed(9, std::uint64_t(run));
    r.outcome = outcome;
    r.day = daysClosed + 1;
    r.moves = 40 * daysClosed;
    r.money = -30;
    r.reputation = 0;
    r.rating = 4;
    r.goodActions = -2;
    for (int d = 0; d < daysClosed; ++d) {
        r.moneyByDay[std::size_t(d)] = 200 + 100 * d * (run + 1);
        r.reputationByDay[std::size_t(d)] = d % 3;
    }
    return r;
}

// Binary mode keeps the bytes as they are, which the check of the PNG signature relies on.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(SimOutput, AResultCrossesThePipeUnchangedAndAnythingElseIsRefused) {
    const sim::RunResult r = sample(2, 17, sim::Outcome::FailedMoney, 4);
    auto back = sim::RunResult::fromLine(r.toLine());
    ASSERT_TRUE(back);
    // Comparing the two lines covers every field that toLine writes, without naming them one by
    // one.
    EXPECT_EQ(back->toLine(), r.toLine());
    EXPECT_EQ(back->moneyByDay[3], r.moneyByDay[3]);
    // Index 4 is the first day not closed; it must come back empty, not as 0.
    EXPECT_FALSE(back->moneyByDay[4]);
    const std::string line = r.toLine();
    // Four ways to be wrong: nothing at all, a field too many, a field too few, and an outcome
    // name that does not exist. The 13 is the length of " failed-money", so the rest of the line
    // stays intact.
    for (const std::string& bad : {std::string(), line + " 5", line.substr(0, line.rfind(' ')),
                                   "2 17 5 nowhere" + line.substr(line.find(" failed-money") + 13)})
        EXPECT_FALSE(sim::RunResult::fromLine(bad)) << bad;
}

TEST(SimOutput, JobsShareThePlanOutEachRunOnceAndSeedsFollowTheRunAlone) {
    // 40 jobs for 23 runs leaves some jobs without work. The multiset keeps duplicates, so a run
    // handed out twice shows up.
    for (int jobs : {1, 2, 3, 7, 40}) {
        std::multiset<std::size_t> seen;
        for (int job = 0; job < jobs; ++job)
            for (std::size_t at : sim::shareOfJob(23, job, jobs)) seen.insert(at);
        EXPECT_EQ(seen.size(), 23u) << jobs;
        for (std::size_t at = 0; at < 23; ++at) EXPECT_EQ(seen.count(at), 1u) << jobs;
    }
    // The plan goes strategy by strategy: entries 0 to 2 belong to strategy 2 and entries 3 to 5
    // to strategy 0.
    const auto plan = sim::planRuns({2, 0}, 3, 77);
    ASSERT_EQ(plan.size(), 6u);
    EXPECT_EQ(plan[1].seed, plan[4].seed); // run 1 of each strategy meets the same game
    EXPECT_EQ(plan[1].seed, sim::runSeed(77, 1));
    EXPECT_NE(plan[0].seed, plan[1].seed);
    EXPECT_NE(sim::runSeed(78, 1), plan[1].seed);
}

TEST(SimOutput, SummaryCountsEveryRunOnceAndSpreadsOverTheDaysClosed) {
    const std::vector<sim::RunResult> results{sample(0, 0, sim::Outcome::Good, 10), sample(0, 1, sim::Outcome::FailedMoney, 2),
                                              sample(1, 0, sim::Outcome::Stuck, 0)};
    const auto summaries = sim::summarise(results);
    ASSERT_EQ(summaries.size(), 2u);
    const auto& first = summaries[0];
    EXPECT_EQ(first.runs, 2);
    EXPECT_EQ(first.count(sim::Outcome::Good) + first.count(sim::Outcome::FailedMoney), 2);
    EXPECT_EQ(first.outcomeByDay[std::size_t(sim::Outcome::FailedMoney)][2], 1); // ended on day 3
    // Both runs closed day 2, with 300 and 400, so each lies 50 from the mean of 350. Day 3 was
    // closed by run 0 alone, and a single value has no spread.
    EXPECT_EQ(first.money[1].runs, 2);
    EXPECT_DOUBLE_EQ(first.money[1].mean, (300 + 400) / 2.0);
    EXPECT_DOUBLE_EQ(first.money[1].sd, 50);
    EXPECT_EQ(first.money[2].runs, 1);
    EXPECT_DOUBLE_EQ(first.money[2].sd, 0);
    // The run that closed all ten days has day 11, which counts here in full although the table by
    // day puts it under day 10.
    EXPECT_DOUBLE_EQ(first.meanDay, (11 + 3) / 2.0);
    EXPECT_EQ(summaries[1].money[0].runs, 0);

    std::ostringstream report;
    sim::writeReport(report, summaries, 2, 9);
    // The spaces matter: the name is padded to 18 columns and the count to 6, so a change to the
    // report's layout fails here.
    EXPECT_NE(report.str().find("failed-money            1   50.0%   on day 3:1"), std::string::npos) << report.str();
}

TEST(SimOutput, CsvHasAHeaderAndOneRowPerRunWithEmptyCellsForDaysNotClosed) {
    const std::vector<sim::RunResult> results{sample(0, 0, sim::Outcome::FailedMoney, 2)};
    std::istringstream text(sim::csvText(results));
    std::string header, row, extra;
    std::getline(text, header);
    std::getline(text, row);
    // A third line would mean an extra row or a stray blank line.
    EXPECT_FALSE(std::getline(text, extra));
    auto cells = [](const std::string& line) { return std::count(line.begin(), line.end(), ',') + 1; };
    EXPECT_EQ(cells(header), cells(row));
    EXPECT_EQ(header.rfind("strategy,run,seed,outcome,day,", 0), 0u);
    EXPECT_EQ(row.rfind("random,0," + std::to_string(results[0].seed) + ",failed-money,3,", 0), 0u) << row;
    // Two closed days leave eight empty cells before the reputation columns begin with 0 and 1.
    EXPECT_NE(row.find(",200,300,,,,,,,,,0,1,,,,,,,,"), std::string::npos) << row;

    // The temporary folder itself is given as the file name, which can't be opened as a file.
    EXPECT_THROW(sim::writeCsv(::testing::TempDir(), results), std::runtime_error);
}

TEST(SimOutput, TheChartIsWrittenAsPngOrSvgByItsName) {
    const std::vector<sim::RunResult> results{sample(0, 0, sim::Outcome::Good, 10), sample(0, 1, sim::Outcome::FailedMoney, 2),
                                              sample(1, 0, sim::Outcome::Neutral, 10)};
    const auto summaries = sim::summarise(results);
    const std::string png = ::testing::TempDir() + "chart.png", svg = ::testing::TempDir() + "chart.svg";
    sim::drawChart(png, summaries, 2, 9);
    sim::drawChart(svg, summaries, 2, 9);
    // These eight bytes are the signature that every PNG file starts with.
    EXPECT_EQ(readFile(png).substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_NE(readFile(svg).find("<svg"), std::string::npos);
    // Caught by hand because EXPECT_THROW would not look at the message, which has to give the
    // reason.
    try {
        sim::drawChart(::testing::TempDir(), summaries, 2, 9);
        ADD_FAILURE() << "drew a chart onto a folder";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("is not a regular file"), std::string::npos) << e.what();
    }
}

} // namespace
