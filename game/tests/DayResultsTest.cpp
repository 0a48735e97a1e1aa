#include <gtest/gtest.h>

#include <functional>

#include "engine/Engine.h"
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

const engine::Color kUnpaidRed{0.8f, 0.1803f, 0.07058824f, 1};
const engine::Color kPaidGreen{0.2574502f, 0.6886792f, 0, 1};

/// The phase controller with the stat block, the genre board, the casting screen and the results
/// panel, one frame in and past the tutorial unless a test says otherwise.
class DayResults : public ::testing::Test {
protected:
    void SetUp() override {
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
        phase->onTutorial = false;
    }

    /// Opens the results of a day whose casting cost `castValue` and scored `score`.
    void openResults(double castValue, double score) {
        casting->actorCost = castValue;
        casting->successPercent = score;
        phase->OnProductionFinish();
    }
    void setStats(std::int32_t money, std::int32_t reputation, std::int32_t rating, std::int32_t goodActions) {
        stats->money = money;
        stats->reputation = reputation;
        stats->rating = rating;
        stats->goodActions = goodActions;
    }
    std::string label(const char* name) const { return text(name).text; }
    engine::Text& text(const char* name) const {
        return *engine.activeScene()->findIncludingHidden(std::string("Resume/") + name)->getComponent<engine::Text>();
    }
    engine::Button& payButton(const char* name) const {
        return *engine.activeScene()->findIncludingHidden(name)->getComponent<engine::Button>();
    }
    bool shown(const char* name) const { return engine.activeScene()->findIncludingHidden(name)->shownSelf(); }

    enginetest::ContentFolder folder;
    engine::Engine engine{folder.path()};
    PhaseChange* phase = nullptr;
    game::PlayerVariables* stats = nullptr;
    game::UICastingMinigame* casting = nullptr;
    game::FeelingsControl* board = nullptr;
};

TEST_F(DayResults, TheWorkedExample) {
    setStats(200, 1, 10, 0);
    openResults(3.0, 70);
    EXPECT_TRUE(shown("Resume"));
    EXPECT_FALSE(shown("ProductionMinigame"));
    EXPECT_EQ(label("EarntActor"), "150");
    EXPECT_EQ(label("EarntProduction"), "30");
    EXPECT_EQ(label("EarndRaitings"), "7");
    EXPECT_EQ(label("EarndRevenue"), "700");
    EXPECT_EQ(label("EarndReputation"), "-1");
    EXPECT_EQ(label("TotalEarnings"), "700");
    EXPECT_EQ(text("EarntActor").color, kUnpaidRed);
    EXPECT_EQ(text("EarntProduction").color, kUnpaidRed);

    phase->PayUp(0);
    EXPECT_EQ(stats->money, 50);
    EXPECT_EQ(label("TotalEarnings"), "550");
    EXPECT_EQ(label("EarndReputation"), "0");
    EXPECT_EQ(text("EarntActor").color, kPaidGreen);
    EXPECT_EQ(text("EarntProduction").color, kUnpaidRed);

    phase->PayUp(1);
    EXPECT_EQ(stats->money, 20);
    EXPECT_EQ(label("TotalEarnings"), "520");
    EXPECT_EQ(label("EarndReputation"), "1");
    EXPECT_EQ(phase->menosdos, 0);

    phase->OnResumeFinish();
    EXPECT_EQ(stats->money, 720);
    EXPECT_EQ(stats->cycle, 2);
    EXPECT_EQ(stats->reputation, 2);
    EXPECT_EQ(stats->rating, 10);
    EXPECT_EQ(stats->goodActions, 1);
    EXPECT_EQ(phase->menosdos, -2);
    EXPECT_FALSE(shown("Resume"));
    EXPECT_TRUE(shown("Day"));
}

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

TEST_F(DayResults, ClosingTheDay) {
    for (const auto& c : kClosings) {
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

TEST_F(DayResults, ACorruptDayCostsAGoodActionWhenTheResultsOpen) {
    stats->goodActions = 3;
    board->isCorrupted = true;
    openResults(1.0, 30);
    EXPECT_EQ(stats->goodActions, 2);
    board->isCorrupted = false;
    openResults(1.0, 30);
    EXPECT_EQ(stats->goodActions, 2);
}

TEST_F(DayResults, TheTutorialResultsStartTheCountAtDayOne) {
    phase->onTutorial = true;
    openResults(1.0, 30);
    EXPECT_FALSE(phase->onTutorial);
    EXPECT_EQ(stats->cycle, 0);
    phase->OnResumeFinish();
    EXPECT_EQ(stats->cycle, 1);
}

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

} // namespace

// The grade passes exactly the days that raise reputation and rating, and each band starts at
// its score.
TEST(EpisodeGrade, EachBandStartsAtItsScoreAndAGoodDayPasses) {
    const struct {
        double score;
        const char* grade;
    } cases[] = {
        {110, "Sobresaliente"}, {90, "Sobresaliente"}, {89, "Notable"},        {75, "Notable"},
        {74, "Aprobado"},       {60, "Aprobado"},      {59.5, "Insuficiente"}, {30, "Insuficiente"},
        {29, "Muy deficiente"}, {0, "Muy deficiente"}, {-20, "Muy deficiente"},
    };
    for (const auto& c : cases) EXPECT_STREQ(game::EpisodeGrade::gradeFor(c.score), c.grade) << c.score;
}
