/*
 * Checks the player's stats on bare PlayerVariables objects, with no engine or scene. A table
 * drives each bounded change from a starting value to an expected one, and separate tests cover
 * the day count, the ending chosen from the good actions, and the mode field as it is read and
 * written through the type registry. The starting values are assigned directly to the fields, so a
 * test can begin from a number that the change methods would not produce themselves.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "engine/registry/TypeInfo.h"
#include "engine/registry/ValueContext.h"
#include "game/standing/PlayerVariables.h"

namespace {

using game::PlayerVariables;
using Stat = std::int32_t PlayerVariables::*;

// One row of the table: put before into the stat, apply change, expect after. The text in what is
// printed on a mismatch, since the loop gives no other sign of which row failed.
struct StatCase {
    const char* what;
    // A pointer to member, so that one loop can set and read whichever stat the row names.
    Stat stat;
    std::int32_t before;
    // Holds either a member function, which std::function calls on the object it is given, or a
    // lambda where the change needs an amount.
    std::function<void(PlayerVariables&)> change;
    std::int32_t after;
};

// Every bounded change, at and beyond its bounds, including values only a loaded save can hold.
const StatCase kCases[] = {
    {"reputation up at the top", &PlayerVariables::reputation, 10, &PlayerVariables::AddReputation, 10},
    {"reputation up from above the top", &PlayerVariables::reputation, 12, &PlayerVariables::AddReputation, 10},
    {"reputation down from above the top", &PlayerVariables::reputation, 12, &PlayerVariables::DecreaseReputation, 11},
    {"reputation down from below the bottom", &PlayerVariables::reputation, -3, &PlayerVariables::DecreaseReputation, 0},
    {"rating down at 0", &PlayerVariables::rating, 0, &PlayerVariables::DecreaseRating, 0},
    {"rating up at the top", &PlayerVariables::rating, 10, &PlayerVariables::AddRating, 10},
    {"good actions up at 10", &PlayerVariables::goodActions, 10, &PlayerVariables::AddGoodActions, 10},
    {"good actions down at -10", &PlayerVariables::goodActions, -10, &PlayerVariables::DecreaseGoodActions, -10},
    {"good actions down from -15", &PlayerVariables::goodActions, -15, &PlayerVariables::DecreaseGoodActions, -10},
    {"good actions up from the largest int", &PlayerVariables::goodActions, INT_MAX, &PlayerVariables::AddGoodActions, 10},
    {"good actions down from the smallest int", &PlayerVariables::goodActions, INT_MIN, &PlayerVariables::DecreaseGoodActions, -10},
    {"good actions up from the smallest int", &PlayerVariables::goodActions, INT_MIN, &PlayerVariables::AddGoodActions, INT_MIN + 1},
    {"money plus a negative amount", &PlayerVariables::money, 200, [](auto& p) { p.AddMoney(-50); }, 200},
    {"money stops at the cap", &PlayerVariables::money, 99950, [](auto& p) { p.AddMoney(100); }, 99999},
    {"money above the cap comes back to it", &PlayerVariables::money, 120000, [](auto& p) { p.AddMoney(5); }, 99999},
    {"money plus the largest int", &PlayerVariables::money, 10, [](auto& p) { p.AddMoney(INT_MAX); }, 99999},
    {"money from the smallest int, plus some", &PlayerVariables::money, INT_MIN, [](auto& p) { p.AddMoney(INT_MAX); }, -1},
    {"money below 0 after a cost", &PlayerVariables::money, 200, [](auto& p) { p.DecreaseMoney(500); }, -300},
    {"a cost with no money left", &PlayerVariables::money, -300, [](auto& p) { p.DecreaseMoney(500); }, 0},
    {"the largest cost", &PlayerVariables::money, 1, [](auto& p) { p.DecreaseMoney(INT_MAX); }, 1 - INT_MAX},
    {"a negative cost past the largest int", &PlayerVariables::money, 5, [](auto& p) { p.DecreaseMoney(INT_MIN); }, INT_MAX},
    {"a cost from the largest money", &PlayerVariables::money, INT_MAX, [](auto& p) { p.DecreaseMoney(-1); }, INT_MAX},
};

// The bounds are not one plain clamp. Reputation going down from 12 gives 11, still above the top,
// while going up from 12 gives 10. A cost may take money below zero once, 200 - 500 = -300, but a
// further cost from -300 gives 0.
TEST(PlayerVariables, BoundedChanges) {
    for (const auto& c : kCases) {
        // A new object for each row, so no row depends on what an earlier one left behind.
        PlayerVariables p;
        p.*c.stat = c.before;
        c.change(p);
        EXPECT_EQ(p.*c.stat, c.after) << c.what;
    }
}

// Unlike reputation, a day count already past ten is not pulled back to it: INT_MAX stays INT_MAX,
// which also shows that nothing is added there and the count can't overflow.
TEST(PlayerVariables, DaysCountToTenAndThenStay) {
    PlayerVariables p;
    p.cycle = 9;
    p.AddCycle();
    EXPECT_EQ(p.cycle, 10);
    p.AddCycle();
    EXPECT_EQ(p.cycle, 10);
    p.cycle = INT_MAX;
    p.AddCycle();
    EXPECT_EQ(p.cycle, INT_MAX);
}

// The rows sit on both sides of each threshold. Three good actions leave the bad ending in both
// modes, but the good one starts at 10 in Clásico and at 6 in Desafío, so 6 to 9 is where the
// modes differ.
TEST(PlayerVariables, EndingsByGoodActionsInEachMode) {
    using Ending = PlayerVariables::Ending;
    const struct {
        // A reference, not a copy, because the failure message tells the mode by comparing this
        // address with that of kClasico.
        const game::GameRules& rules;
        std::int32_t goodActions;
        Ending ending;
    } cases[] = {
        {game::kClasico, -10, Ending::Bad},    {game::kClasico, 2, Ending::Bad},      {game::kClasico, 3, Ending::Neutral},
        {game::kClasico, 7, Ending::Neutral},  {game::kClasico, 8, Ending::Neutral},  {game::kClasico, 9, Ending::Neutral},
        {game::kClasico, 10, Ending::Good},    {game::kDesafio, 2, Ending::Bad},      {game::kDesafio, 3, Ending::Neutral},
        {game::kDesafio, 5, Ending::Neutral},  {game::kDesafio, 6, Ending::Good},     {game::kDesafio, 10, Ending::Good},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlayerVariables::endingFor(c.goodActions, c.rules), c.ending)
            << c.goodActions << " good actions in " << (&c.rules == &game::kClasico ? "Clásico" : "Desafío");
}

// The mode is a word in scenes and scenarios; one that names no mode is refused, and the run
// keeps the mode it had.
TEST(PlayerVariables, TheModeIsSetByItsWord) {
    // The least context a field setter can be given. Requests for objects or assets throw, and a
    // step that waits for objects runs at once, so the mode must be settled from its word alone.
    struct NoObjects : engine::ValueContext {
        engine::SceneObject& objectAt(const std::string&) override { throw engine::FieldError("none"); }
        void whenObjectsExist(std::function<void()> step) override { step(); }
        engine::Assets& assets() override { throw engine::FieldError("none"); }
    } context;
    PlayerVariables p;
    const engine::FieldInfo& mode = *p.typeInfo().field("mode");
    mode.set(&p, engine::Value("desafio"), context);
    EXPECT_EQ(p.mode, game::GameMode::Desafio);
    // Compares addresses: rules() has to return the shared constant itself, not an equal copy.
    EXPECT_EQ(&p.rules(), &game::kDesafio);
    EXPECT_EQ(mode.get(&p), engine::Value("desafio"));
    // The word is matched exactly, so the capital and the accent are enough to have it refused.
    EXPECT_THROW(mode.set(&p, engine::Value("Desafío"), context), engine::FieldError);
    EXPECT_EQ(p.mode, game::GameMode::Desafio);
}

} // namespace
