/*
 * Runs the end-of-day results through the real components of a small scene, checking both what the
 * panel shows and what the day leaves in the player's stats. A day follows a fixed order: the cast
 * cost and score are put on the casting screen, opening the results turns them into labels,
 * payments take money and move the reputation figure, and closing adds the revenue, settles the
 * stats and advances the cycle. The base fixture covers that path in Clásico, and a derived one
 * repeats it in Desafío, where costs, the bar for a good day, scandals and caller reactions come
 * into play. The last test stands apart and checks the grade bands without a scene.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tests/ContentFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/casting/UICastingMinigame.h"
#include "game/daycycle/EpisodeGrade.h"
#include "game/daycycle/PhaseChange.h"
#include "game/scripting/FeelingsControl.h"
#include "game/standing/PlayerVariables.h"

namespace {

using game::PhaseChange;

// Compared with the labels' colours through `Color` equality, so these components have to agree
// with the colours the phase controller sets.
const engine::Color kUnpaidRed{0.8f, 0.1803f, 0.07058824f, 1};
const engine::Color kPaidGreen{0.2574502f, 0.6886792f, 0, 1};

/// The phase controller with the stat block, the genre board, the casting screen and the results
/// panel, one frame in and past the tutorial unless a test says otherwise.
class DayResults : public ::testing::Test {
protected:
    void SetUp() override {
        // The component fields name their targets by object name or by parent/child path, such as
        // `Resume/EarndRevenue`, so renaming or moving an object here means changing the matching
        // field and the lookups in the helpers below.
        const char* scene = R"({"objects": [
          {"name": "PlayerVariables", "components": [{"type": "PlayerVariables", "goodEnding": "GoodEnding",
            "neutralEnding": "NeutralEnding", "badEnding": "BadEnding", "bgEndings": "BGEndings"}]},
          {"name": "ScriptingMinigame", "components": [{"type": "FeelingsControl"}]},
          {"name": "CastingMinigame", "components": [{"type": "UICastingMinigame"}]},
          {"name": "ProductionMinigame"},
          {"name": "Resume", "children": [
            {"name": "EarndRaitings", "components": [{"type": "Text"}]},
            {"name": "EarndRevenue", "components": [{"type": "Text"}]},
            {"name": "EarntActor", "components": [{"type": "Text"}]},
            {"name": "EarntProduction", "components": [{"type": "Text"}]},
            {"name": "EarndReputation", "components": [{"type": "Text"}]},
            {"name": "TotalEarnings", "components": [{"type": "Text"}]},
            {"name": "PayUP1", "components": [{"type": "Button"}]},
            {"name": "PayUP2", "components": [{"type": "Button"}]}]},
          {"name": "Day", "children": [{"name": "ResumeTitle", "components": [{"type": "Text"}]}]},
          {"name": "GoodEnding", "shown": false}, {"name": "NeutralEnding", "shown": false},
          {"name": "BadEnding", "shown": false}, {"name": "BGEndings", "shown": false},
          {"name": "GameFlow", "components": [{"type": "PhaseChange", "FC": "ScriptingMinigame",
            "EarndRaitings": "Resume/EarndRaitings", "EarndRevenue": "Resume/EarndRevenue",
            "EarntActor": "Resume/EarntActor", "EarntProduction": "Resume/EarntProduction",
            "EarndReputation": "Resume/EarndReputation", "TotalEarnings": "Resume/TotalEarnings"}]}
        ]})";
        engine.setScene(engine::SceneLoader::fromText("results.json", scene, "Results", 0, engine));
        engine.frame(1.0 / 60);
        auto& s = *engine.activeScene();
        phase = s.findComponent<PhaseChange>();
        stats = s.findComponent<game::PlayerVariables>();
        casting = s.findComponent<game::UICastingMinigame>();
        board = s.findComponent<game::FeelingsControl>();
        // Cleared once the first frame has run. Left on, the next opening of the results would set
        // the cycle to 0 and every test that counts days would be off.
        phase->onTutorial = false;
    }

    /// Opens the results of a day whose casting cost `castValue` and scored `score`.
    void openResults(double castValue, double score) {
        // Both values have to be in place before `OnProductionFinish`, which works out the labels
        // and the costs from them. The day is left open, so a test can pay, close, or open again
        // over the top.
        casting->actorCost = castValue;
        casting->successPercent = score;
        phase->OnProductionFinish();
    }
    // Leaves the cycle and the mode alone; a test that depends on the day sets `stats->cycle`
    // itself.
    void setStats(std::int32_t money, std::int32_t reputation, std::int32_t rating, std::int32_t goodActions) {
        stats->money = money;
        stats->reputation = reputation;
        stats->rating = rating;
        stats->goodActions = goodActions;
    }
    std::string label(const char* name) const { return text(name).text; }
    engine::Text& text(const char* name) const {
        // The lookup includes hidden objects because `Resume` is hidden again once the day closes.
        // The name must be that of a child of `Resume` that carries a `Text`, since the result is
        // dereferenced directly.
        return *engine.activeScene()->findIncludingHidden(std::string("Resume/") + name)->getComponent<engine::Text>();
    }
    engine::Button& payButton(const char* name) const {
        return *engine.activeScene()->findIncludingHidden(name)->getComponent<engine::Button>();
    }
    bool shown(const char* name) const { return engine.activeScene()->findIncludingHidden(name)->shownSelf(); }

    // Declaration order matters: the engine is built from the folder's path and the capture from
    // the engine's log, and destruction runs the other way, so the folder outlives both.
    enginetest::ContentFolder folder;
    engine::Engine engine{folder.path()};
    engine::LogCapture log{engine.log()};
    // Filled in by `SetUp` and pointing at components of the active scene; the fixture doesn't
    // delete them.
    PhaseChange* phase = nullptr;
    game::PlayerVariables* stats = nullptr;
    game::UICastingMinigame* casting = nullptr;
    game::FeelingsControl* board = nullptr;
};

// Follows one good day in Clásico from end to end. A cast value of 3 costs 3 × 50 = 150 for the
// actors and 3 × 10 = 30 for the production, and a score of 70 gives 70 / 10 = 7 rating points and
// 70 × 10 = 700 revenue.
TEST_F(DayResults, TheWorkedExample) {
    setStats(200, 1, 10, 0);
    openResults(3.0, 70);
    EXPECT_TRUE(shown("Resume"));
    EXPECT_FALSE(shown("ProductionMinigame"));
    EXPECT_EQ(label("EarntActor"), "150");
    EXPECT_EQ(label("EarntProduction"), "30");
    EXPECT_EQ(label("EarndRaitings"), "7");
    EXPECT_EQ(label("EarndRevenue"), "700");
    // The figure starts at -2 for the two unpaid costs and gains 1 because 70 is a good score.
    // Each payment then adds 1, which gives 0 and finally 1.
    EXPECT_EQ(label("EarndReputation"), "-1");
    EXPECT_EQ(label("TotalEarnings"), "700");
    EXPECT_EQ(text("EarntActor").color, kUnpaidRed);
    EXPECT_EQ(text("EarntProduction").color, kUnpaidRed);

    phase->PayUp(0);
    EXPECT_EQ(stats->money, 50);
    // Paying lowers the total shown as well as the money: 700 - 150 = 550, then 550 - 30 = 520.
    EXPECT_EQ(label("TotalEarnings"), "550");
    EXPECT_EQ(label("EarndReputation"), "0");
    EXPECT_EQ(text("EarntActor").color, kPaidGreen);
    EXPECT_EQ(text("EarntProduction").color, kUnpaidRed);

    phase->PayUp(1);
    EXPECT_EQ(stats->money, 20);
    EXPECT_EQ(label("TotalEarnings"), "520");
    EXPECT_EQ(label("EarndReputation"), "1");
    // Counts the unpaid costs as a negative number: -2 with both open, 0 with both paid. Closing
    // the day puts it back to -2.
    EXPECT_EQ(phase->menosdos, 0);

    phase->OnResumeFinish();
    // The revenue reaches the player's money at closing and not before: 20 + 700 = 720.
    EXPECT_EQ(stats->money, 720);
    EXPECT_EQ(stats->cycle, 2);
    EXPECT_EQ(stats->reputation, 2);
    // A good day would add a point, but the rating is already 10 and stays there.
    EXPECT_EQ(stats->rating, 10);
    EXPECT_EQ(stats->goodActions, 1);
    EXPECT_EQ(phase->menosdos, -2);
    EXPECT_FALSE(shown("Resume"));
    EXPECT_TRUE(shown("Day"));
}

// One day's close. `payments` holds the indices handed to `PayUp` in order, 0 for the actors and 1
// for the production; the `After` fields are the totals expected once the day has closed, not
// changes.
struct ClosingCase {
    const char* what;
    std::int32_t money;
    double castValue, score;
    std::vector<std::int32_t> payments;
    std::int32_t moneyAfter, reputationAfter, ratingAfter, goodActionsAfter;
};

// Every day starts from reputation 5, rating 5 and good actions 0.
const ClosingCase kClosings[] = {
    {"a score of exactly 60 is a good day", 200, 2.0, 60, {0, 1}, 200 - 100 - 20 + 600, 6, 6, 1},
    {"closing unpaid", 200, 1.0, 30, {}, 500, 4, 4, -1},
    {"only the actors paid", 200, 1.0, 30, {0}, 450, 4, 4, -1},
    {"only the production paid", 200, 1.0, 30, {1}, 490, 4, 4, -1},
    {"the actors paid twice count once", 200, 1.0, 30, {0, 0}, 450, 4, 4, -1},
    {"paying both, then one again", 200, 1.0, 30, {0, 1, 1, 0}, 440, 5, 4, 1},
    {"money at the cap", 99999, 1.0, 30, {}, 99999, 4, 4, -1},
    {"costs above the revenue", 1000, 5.0, 10, {0, 1}, 1000 - 250 - 50 + 100, 5, 4, 1},
    {"a score below zero earns nothing", 200, 1.0, -10, {0, 1}, 140, 5, 4, 1},
};

// The rows show two separate effects on reputation: a good score adds 1 and leaving either cost
// unpaid takes 1. So a bad day with both paid stays at 5, and a bad day with one or both unpaid
// ends at 4, even though the panel's figure reads -2 when nothing is paid. The rating follows the
// score alone, and the good actions follow the payments alone.
TEST_F(DayResults, ClosingTheDay) {
    for (const auto& c : kClosings) {
        // One fixture serves all the rows, so stats and cycle are set again each time; otherwise a
        // row would start from the previous row's result.
        setStats(c.money, 5, 5, 0);
        stats->cycle = 3;
        openResults(c.castValue, c.score);
        for (auto p : c.payments) phase->PayUp(p);
        phase->OnResumeFinish();
        EXPECT_EQ(stats->money, c.moneyAfter) << c.what;
        EXPECT_EQ(stats->reputation, c.reputationAfter) << c.what;
        EXPECT_EQ(stats->rating, c.ratingAfter) << c.what;
        EXPECT_EQ(stats->goodActions, c.goodActionsAfter) << c.what;
        EXPECT_EQ(stats->cycle, 4) << c.what;
    }
}

TEST_F(DayResults, ACostIsPaidOnceADay) {
    setStats(500, 5, 5, 0);
    openResults(2.0, 40);
    phase->PayUp(1);
    const auto money = stats->money;
    const auto total = label("TotalEarnings");
    EXPECT_FALSE(payButton("PayUP2").interactable);
    EXPECT_TRUE(shown("PayUP2")) << "the paid button stays in view";
    EXPECT_TRUE(payButton("PayUP1").interactable);
    // Neither cost has index 7, so the call must change nothing: not the money, the total, the
    // figure or the count of unpaid costs.
    phase->PayUp(7);
    EXPECT_EQ(stats->money, money);
    EXPECT_EQ(label("TotalEarnings"), total);
    EXPECT_EQ(label("EarndReputation"), "-1");
    EXPECT_EQ(phase->menosdos, -1);
    phase->OnResumeFinish();

    // The next day's results make both costs payable again.
    openResults(2.0, 40);
    EXPECT_TRUE(payButton("PayUP1").interactable);
    EXPECT_TRUE(payButton("PayUP2").interactable);
    EXPECT_EQ(text("EarntProduction").color, kUnpaidRed);
    phase->PayUp(1);
    EXPECT_EQ(phase->menosdos, -1);
}

// Pins the edge of a good day in Clásico: 60 counts and 59.9 doesn't. The second opening follows
// without a close, which also shows that the figure is worked out afresh each time.
TEST_F(DayResults, ASixtyRaisesTheReputationFigure) {
    openResults(1.0, 60);
    EXPECT_EQ(label("EarndReputation"), "-1");
    openResults(1.0, 59.9);
    EXPECT_EQ(label("EarndReputation"), "-2");
}

TEST_F(DayResults, AScoreOfZeroOrLessShowsNothingEarned) {
    for (double score : {0.0, -25.0}) {
        openResults(1.0, score);
        EXPECT_EQ(label("EarndRaitings"), "0");
        EXPECT_EQ(label("EarndRevenue"), "0");
        EXPECT_EQ(label("TotalEarnings"), "0");
        EXPECT_EQ(label("EarndReputation"), "-2");
    }
}

// The good action goes when the results open, before any payment or closing: 3 becomes 2. A second
// opening with the flag off leaves it at 2, so the loss depends on the board's state at that
// moment.
TEST_F(DayResults, ACorruptDayCostsAGoodActionWhenTheResultsOpen) {
    stats->goodActions = 3;
    board->isCorrupted = true;
    openResults(1.0, 30);
    EXPECT_EQ(stats->goodActions, 2);
    board->isCorrupted = false;
    openResults(1.0, 30);
    EXPECT_EQ(stats->goodActions, 2);
}

// Opening the results ends the tutorial and sets the cycle to 0, so the usual step at closing
// lands on day 1 instead of day 2.
TEST_F(DayResults, TheTutorialResultsStartTheCountAtDayOne) {
    phase->onTutorial = true;
    openResults(1.0, 30);
    EXPECT_FALSE(phase->onTutorial);
    EXPECT_EQ(stats->cycle, 0);
    phase->OnResumeFinish();
    EXPECT_EQ(stats->cycle, 1);
}

// The order inside `OnResumeFinish` is what matters here. Both costs are paid, so the day's good
// action takes the count from 9 to 10, and that has to happen before the ending is chosen.
TEST_F(DayResults, TheTenthDaysGoodActionCountsTowardTheEnding) {
    setStats(200, 5, 5, 9);
    stats->cycle = 10;
    openResults(1.0, 30);
    phase->PayUp(0);
    phase->PayUp(1);
    phase->OnResumeFinish();
    EXPECT_EQ(stats->goodActions, 10);
    EXPECT_TRUE(shown("GoodEnding"));
    EXPECT_TRUE(shown("BGEndings"));
    EXPECT_FALSE(shown("BadEnding"));
}

// The same scene in a run of Desafío, chosen for the engine before the scene is made, as the main
// menu does.
class DesafioDayResults : public DayResults {
protected:
    void SetUp() override {
        // Has to come before the base `SetUp`, which builds the scene and runs its first frame; by
        // then `PlayerVariables` has taken its mode and starting numbers from this choice.
        engine.carried<game::ChosenMode>().mode = game::GameMode::Desafio;
        DayResults::SetUp();
    }
    /// Plays a day's results through: opened, the costs paid as listed, closed.
    void playDay(std::int32_t day, double castValue, double score, std::initializer_list<std::int32_t> payments) {
        // Set before the opening because the costs and the bar for a good day depend on the day.
        // Closing adds one to the cycle, so each call states its day anew.
        stats->cycle = day;
        openResults(castValue, score);
        for (auto p : payments) phase->PayUp(p);
        phase->OnResumeFinish();
    }
};

TEST_F(DesafioDayResults, TheRunStartsOnDesafiosNumbers) {
    EXPECT_EQ(stats->mode, game::GameMode::Desafio);
    EXPECT_EQ(stats->reputation, 3);
    EXPECT_EQ(stats->money, 500);
}

// Both costs grow by a twentieth a day after the first, and the actors' fee with the square of
// the cast's value as well; Clásico's stay what they were on every day.
TEST_F(DayResults, TheCostsGrowWithTheDayAndTheCastInDesafioOnly) {
    // The Desafío figures fit an actors' fee of 70v + 10v² and a production cost of 30v, both
    // times 1 + 0.05 × (day - 1). For a value of 5 on day 10, that is 600 × 1.45 = 870 and 150 ×
    // 1.45 = 217.5, shown as 218.
    const struct {
        game::GameMode mode;
        std::int32_t day;
        double castValue;
        const char* actors;
        const char* production;
    } cases[] = {
        {game::GameMode::Clasico, 1, 3.0, "150", "30"},  {game::GameMode::Clasico, 10, 3.0, "150", "30"},
        {game::GameMode::Desafio, 1, 3.0, "300", "90"},  {game::GameMode::Desafio, 5, 1.0, "96", "36"},
        {game::GameMode::Desafio, 10, 5.0, "870", "218"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(game::entryOf(c.mode).word) + " day " + std::to_string(c.day));
        stats->mode = c.mode;
        stats->cycle = c.day;
        stats->money = 5000;
        openResults(c.castValue, 50);
        EXPECT_EQ(label("EarntActor"), c.actors);
        EXPECT_EQ(label("EarntProduction"), c.production);
        const auto before = stats->money;
        phase->PayUp(1);
        // Rounding has to happen before the payment, not just in the label: on the day-10 row the
        // money must drop by the 218 shown.
        EXPECT_EQ(before - stats->money, std::stoi(c.production)) << "the bill takes what it shows";
    }
}

// A good day needs 70 on the first day and six and a half more each day after; a paid day earns
// its good action only when it was good, and an unpaid one costs one as in Clásico.
TEST_F(DesafioDayResults, TheGoodDayBarRisesAndAloneEarnsTheGoodAction) {
    // The bar on day 5 is 70 + 4 × 6.5 = 96, so 95.5 misses and 96 passes. In the last row the
    // good score's +1 and the unpaid cost's -1 cancel out in reputation, while the rating still
    // rises and the good action is lost.
    const struct {
        const char* what;
        std::int32_t day;
        double score;
        std::initializer_list<std::int32_t> payments;
        std::int32_t reputation, rating, goodActions; // changes from 5, 5, 0
    } cases[] = {
        {"day 1 at the bar, paid", 1, 70, {0, 1}, +1, +1, +1},
        {"day 1 below it, paid", 1, 69.5, {0, 1}, 0, -1, 0},
        {"day 5 below it, paid", 5, 95.5, {0, 1}, 0, -1, 0},
        {"day 5 at the bar, paid", 5, 96, {0, 1}, +1, +1, +1},
        {"day 1 good, unpaid", 1, 90, {0}, 0, +1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setStats(5000, 5, 5, 0);
        playDay(c.day, 1.0, c.score, c.payments);
        EXPECT_EQ(stats->reputation, 5 + c.reputation);
        EXPECT_EQ(stats->rating, 5 + c.rating);
        EXPECT_EQ(stats->goodActions, c.goodActions);
    }
}

// Each corrupt day since the last scandal adds 12 in a hundred to the chance of one at the day's
// close, up to 60; one costs two steps of reputation and 1000 money and starts the count again.
TEST_F(DesafioDayResults, AScandalWeighsTheCorruptDaysSinceTheLast) {
    std::vector<std::pair<int, int>> asked;
    int answer = 0;
    // Records the bounds of each draw and returns the current `answer`. Both are captured by
    // reference, so the test can change the answer between days and see whether a draw took place
    // at all.
    phase->scandalDraw = game::Draw([&](int a, int b) {
        asked.emplace_back(a, b);
        return answer;
    });
    setStats(5000, 6, 10, 0);
    playDay(1, 1.0, 30, {0, 1});
    EXPECT_TRUE(asked.empty()) << "nothing drawn before a corrupt day";

    board->isCorrupted = true;
    answer = 1200; // one corrupt day: a chance of 1200 in 10000, which breaks below it
    playDay(2, 1.0, 30, {0, 1});
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], std::make_pair(0, game::PhaseChange::kChanceSteps));
    answer = 2400; // two: 2400
    playDay(3, 1.0, 30, {0, 1});
    EXPECT_EQ(phase->corruptDays, 2);
    EXPECT_FALSE(log.contains("Escándalo"));

    // A clean day adds nothing, but the risk stays.
    board->isCorrupted = false;
    answer = 2399;
    const auto money = stats->money;
    const auto reputation = stats->reputation;
    playDay(4, 1.0, 30, {0, 1});
    // The day is paid and below the bar, so it leaves reputation alone by itself; the drop of 2
    // comes from the scandal. The answer 2399 is just below the 2400 left by the two corrupt days.
    EXPECT_EQ(stats->reputation, reputation - 2);
    EXPECT_EQ(stats->money, money - 92 - 35 + 300 - 1000) << "day 4's costs are 15 in a hundred up, rounded";
    EXPECT_EQ(phase->corruptDays, 0);
    EXPECT_TRUE(log.contains("Escándalo"));

    // The chance stops growing at 60 in a hundred.
    phase->corruptDays = 9;
    board->isCorrupted = true;
    answer = 6000;
    playDay(5, 1.0, 30, {0, 1});
    EXPECT_EQ(phase->corruptDays, 10);
}

TEST_F(DayResults, ClasicoNeverWeighsAScandal) {
    // The draw itself reports the failure, so a single call is enough to fail the test whatever it
    // would have led to.
    phase->scandalDraw = game::Draw([](int, int) {
        ADD_FAILURE() << "Clásico drew for a scandal";
        return 0;
    });
    board->isCorrupted = true;
    for (int day = 1; day <= 3; ++day) {
        openResults(1.0, 30);
        phase->OnResumeFinish();
    }
}

// What a caller's reaction does: the day's score or reputation in Desafío, nothing in Clásico.
TEST_F(DesafioDayResults, ACallersReactionChangesTheDay) {
    // Applause and booing move the day's score by 15 either way, while praise and complaint move
    // the reputation by 1. An unknown word changes neither and is logged.
    const struct {
        const char* word;
        double callScore;
        std::int32_t reputation;
    } cases[] = {{"aplauso", 15, 5}, {"abucheo", -15, 5}, {"elogio", 0, 6}, {"queja", 0, 4}, {"silbido", 0, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        phase->callScore = 0;
        stats->reputation = 5;
        phase->OnCallerReaction(c.word);
        EXPECT_EQ(phase->callScore, c.callScore);
        EXPECT_EQ(stats->reputation, c.reputation);
    }
    EXPECT_TRUE(log.contains("Reacción desconocida: silbido"));

    // Applause counts in the day's score, and the next day starts without it.
    phase->callScore = 0;
    phase->OnCallerReaction("aplauso");
    openResults(1.0, 50);
    // 50 from casting plus 15 from the applause is 65, and 65 × 10 = 650.
    EXPECT_EQ(label("EarndRevenue"), "650");
    phase->OnResumeFinish();
    EXPECT_EQ(phase->callScore, 0);

    stats->mode = game::GameMode::Clasico;
    stats->reputation = 5;
    phase->OnCallerReaction("queja");
    phase->OnCallerReaction("aplauso");
    EXPECT_EQ(stats->reputation, 5);
    EXPECT_EQ(phase->callScore, 0);
}

} // namespace

// The grade passes exactly the days that raise reputation and rating, and each band starts at
// its score above the good day's: Clásico's 60, and a later Desafío day's 76.5.
TEST(EpisodeGrade, EachBandStartsAtItsScoreAndAGoodDayPasses) {
    // The passing bands start at the bar, 15 above it and 30 above it, and below the bar the split
    // falls at half of it. For a bar of 76.5 the edges are 76.5, 91.5, 106.5 and 38.25, so 38.25
    // is still Insuficiente and 38 is Muy deficiente.
    const struct {
        double score, bar;
        const char* grade;
    } cases[] = {
        {110, 60, "Sobresaliente"},  {90, 60, "Sobresaliente"}, {89, 60, "Notable"},
        {75, 60, "Notable"},         {74, 60, "Aprobado"},      {60, 60, "Aprobado"},
        {59.5, 60, "Insuficiente"},  {30, 60, "Insuficiente"},  {29, 60, "Muy deficiente"},
        {0, 60, "Muy deficiente"},   {-20, 60, "Muy deficiente"},
        {106.5, 76.5, "Sobresaliente"}, {91.5, 76.5, "Notable"}, {76.5, 76.5, "Aprobado"},
        {76, 76.5, "Insuficiente"},  {38.25, 76.5, "Insuficiente"}, {38, 76.5, "Muy deficiente"},
    };
    // Uses the string form of the check because the grades are C strings, and a plain equality
    // check would compare their addresses.
    for (const auto& c : cases)
        EXPECT_STREQ(game::EpisodeGrade::gradeFor(c.score, c.bar), c.grade) << c.score << " against " << c.bar;
}
