/*
 * Checks what the end screen tells the player about a run: the Spanish lines that sum it up and
 * the bar chart of its days. The lines come from static functions that need only numbers and
 * rules, so they are compared as raw text without a scene. The chart needs a loaded scene and one
 * frame, after which each drawing is checked by the screen rectangles of its bars and by the
 * label.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/Engine.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tests/ContentFolder.h"
#include "engine/ui/Text.h"
#include "game/ends/DayChart.h"
#include "game/ends/RunSummary.h"

namespace {

using game::RunSummary;
using Failure = RunSummary::Failure;
using Ending = RunSummary::Ending;

// A row has a failure, an ending or both, and the failure's line wins. Day 0 is worded as the
// practice day, a single good action takes the singular, and the range named for the neutral
// ending comes from the mode's rules: 3 to 9 in Clásico, 3 to 5 in Desafío.
TEST(RunSummary, SaysHowEachEndWasReached) {
    struct Case {
        std::int32_t day, goodActions;
        std::optional<Failure> failure;
        std::optional<Ending> ending;
        const char* said;
        // Last and with a default, so that only the Desafío rows have to name their rules.
        const game::GameRules* rules = &game::kClasico;
    };
    const Case cases[] = {
        {4, 0, Failure::Reputation, std::nullopt, "El día 4 la reputación llegó a 0."},
        {2, 0, Failure::Money, std::nullopt, "El día 2 se acabó el dinero."},
        {7, 0, Failure::Rating, std::nullopt, "El día 7 el rating llegó a 0."},
        {0, -2, Failure::Reputation, std::nullopt, "En el día de práctica la reputación llegó a 0."},
        // A failure shown over an ending (both at the last close) is what the player reads.
        {10, 10, Failure::Rating, Ending::Good, "El día 10 el rating llegó a 0."},
        {10, 10, std::nullopt, Ending::Good, "Llegó al día 10 con 10 buenas acciones; con 10 o más, el final bueno."},
        {10, 9, std::nullopt, Ending::Neutral, "Llegó al día 10 con 9 buenas acciones; de 3 a 9, el final neutral."},
        {10, 1, std::nullopt, Ending::Bad, "Llegó al día 10 con 1 buena acción; con menos de 3, el final malo."},
        {10, -4, std::nullopt, Ending::Bad, "Llegó al día 10 con -4 buenas acciones; con menos de 3, el final malo."},
        {0, 0, Failure::Money, std::nullopt, "En el día de práctica se acabó el dinero."},
        // Desafío's endings have thresholds of their own, and the line says them.
        {10, 6, std::nullopt, Ending::Good, "Llegó al día 10 con 6 buenas acciones; con 6 o más, el final bueno.", &game::kDesafio},
        {10, 4, std::nullopt, Ending::Neutral, "Llegó al día 10 con 4 buenas acciones; de 3 a 5, el final neutral.", &game::kDesafio},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RunSummary::howLine(c.day, c.goodActions, c.failure, c.ending, *c.rules).raw(), c.said);
}

// The singular is used for exactly one day; none takes the plural. The last two days are joined by
// "y" and any before them by commas.
TEST(RunSummary, ListsTheCorruptDays) {
    EXPECT_EQ(RunSummary::corruptLine({}).raw(), "Días corruptos: ninguno");
    EXPECT_EQ(RunSummary::corruptLine({3}).raw(), "Día corrupto: 3");
    EXPECT_EQ(RunSummary::corruptLine({2, 5}).raw(), "Días corruptos: 2 y 5");
    EXPECT_EQ(RunSummary::corruptLine({1, 2, 10}).raw(), "Días corruptos: 1, 2 y 10");
    EXPECT_EQ(RunSummary::daysLine(7, game::kClasico).raw(), "Días jugados: 7 de 10");
}

/// A chart 500 wide and 100 tall for ten days: slots of 50, bars of 35.
class DayChartTest : public ::testing::Test {
protected:
    // The chart hangs from a canvas that fills the screen, with its corner at 100, 200, so that
    // the expected rectangles can be worked out by hand. The frame runs before the tests draw on
    // the chart or read its bars.
    void SetUp() override {
        const char* scene = R"({"objects": [{"name": "Canvas", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
          "children": [
            {"name": "Chart", "rect": {"anchor": [0, 0], "pivot": [0, 0], "position": [100, 200], "size": [500, 100]},
             "components": [{"type": "DayChart", "valueLabel": "Value#Text"}]},
            {"name": "Value", "components": [{"type": "Text"}]}]}]})";
        engine.setScene(engine::SceneLoader::fromText("chart.json", scene, "Chart", 0, engine));
        engine.frame(1.0 / 60);
        chart = engine.activeScene()->findComponent<game::DayChart>();
        value = engine.activeScene()->findIncludingHidden("Value")->getComponent<engine::Text>();
    }

    // Days count from 1 and bars from 0, so day 0 must not be asked for here: the index would wrap
    // around.
    engine::Rect barOf(std::int32_t day) const { return chart->bars[std::size_t(day - 1)]->screenRect(); }
    bool barShown(std::int32_t day) const { return chart->bars[std::size_t(day - 1)]->shownSelf(); }

    enginetest::ContentFolder folder;
    engine::Engine engine{folder.path()};
    game::DayChart* chart = nullptr;
    engine::Text* value = nullptr;
};

TEST_F(DayChartTest, EachDaysBarStandsOnTheBaseAsTallAsItsShareOfTheLargest) {
    // The days come out of order and two lie outside the chart. If 999 set the scale, day 2 would
    // be about 10 tall instead of 100.
    chart->draw({{2, 100}, {1, 50}, {3, 0}, {5, -20}, {0, 999}, {11, 999}});
    ASSERT_EQ(chart->bars.size(), 10u);
    // Day 1 starts at 100 + (50 - 35) / 2 = 107.5, centred in its slot. Half of the largest figure
    // makes it 50 tall, and as y grows downwards its top is at 200 + 100 - 50 = 250.
    EXPECT_EQ(barOf(1), (engine::Rect{107.5, 250, 35, 50}));
    EXPECT_EQ(barOf(2), (engine::Rect{157.5, 200, 35, 100}));
    // Nothing, less than nothing, or no figure at all: no bar. The days outside the chart count
    // for nothing, the scale included.
    for (std::int32_t day : {3, 4, 5, 6, 10}) EXPECT_FALSE(barShown(day)) << day;
    // The label says the last day's figure, however little it is.
    EXPECT_EQ(value->text, "-20");
}

TEST_F(DayChartTest, AFixedTopScalesEveryBarAndANewDrawingForgetsTheLastOne) {
    // With a top of 10, a figure of 5 gives half the height whatever the other days hold. Twelve
    // would give 120 and is held to the chart's 100.
    chart->top = 10;
    chart->draw({{1, 5}, {2, 12}});
    EXPECT_EQ(barOf(1).height, 50);
    EXPECT_EQ(barOf(2).height, 100);
    // The bars are kept from one drawing to the next, so those of days 1 and 2 have to be hidden
    // again when the new figures leave them out.
    chart->draw({{3, 10}});
    EXPECT_FALSE(barShown(1));
    EXPECT_FALSE(barShown(2));
    EXPECT_EQ(barOf(3).height, 100);
    EXPECT_EQ(value->text, "10");
    // With no days there is no last figure, and the label must be emptied rather than keep the 10.
    chart->draw({});
    EXPECT_EQ(value->text, "");
}

} // namespace
