/*
 * Holds a run's five stats and turns their changes into screens. The chosen mode is taken in
 * awake, then start fills the stats from that mode's rules or from a waiting saved day. From then
 * on the Add and Decrease methods for the four stats other than the day each end in VariableCheck,
 * which puts up a failure screen when one has run out. AddCycle stands apart: it moves the day on
 * or shows an ending, and checks no stat. Whether a run has failed or ended is read back from the
 * screens, not from a flag.
 */
#include "game/standing/PlayerVariables.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/scene/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/Services.h"
#include "game/standing/ContinueSavedDay.h"
#include "game/standing/SaveSystem.h"

namespace game {
namespace {

using Wide = std::int64_t;

// A loaded save may hold any 32-bit value, so every step is worked out in 64 bits and only
// then brought back into range.
std::int32_t narrow(Wide v) {
    return std::int32_t(std::clamp<Wide>(v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

/// One step up, never past the top; a value already above the top comes back to it.
std::int32_t stepUp(std::int32_t v, std::int32_t top) { return v >= top ? top : v + 1; }
/// One step down, never past the bottom; a value already below the bottom comes back to it.
std::int32_t stepDown(std::int32_t v, std::int32_t bottom) { return v > bottom ? v - 1 : bottom; }

using engine::setShownIfThere;

// A screen the scene does not have counts as not visible, so the questions below can be asked
// before start or without the screens.
bool visibleIfThere(const engine::SceneObject* o) { return o && o->visible(); }

} // namespace

// A continued run gets its mode here too: continueSavedDay puts the saved mode in ChosenMode
// before it asks for the scene, and start then adds only the figures. The mode must be set before
// start, which picks its table of rules by it.
void PlayerVariables::awake() { mode = services().carried<ChosenMode>().mode; }

void PlayerVariables::start() {
    const GameRules::Stats& first = rules().start;
    cycle = first.cycle;
    reputation = first.reputation;
    money = first.money;
    rating = first.rating;
    goodActions = first.goodActions;
    // A day to continue is taken once: the next load of the game scene is a new run again.
    if (std::optional<PlayerData> saved = std::exchange(services().carried<SavedDayToPlay>().day, std::nullopt)) {
        reputation = saved->reputation;
        money = saved->money;
        rating = saved->rating;
        goodActions = saved->goodActions;
        cycle = saved->cycle;
        fromSave = true;
    }
    badReputation = find("FinalOculto3");
    badRating = find("FinalOculto2");
    badMoney = find("FinalOculto1");
    background = find("BGLectura");
    // The screens are hidden only when all four were found; if one is missing, the others keep the
    // state the scene gave them.
    if (badReputation && badRating && badMoney && background)
        for (auto* screen : {badReputation, badRating, badMoney, background}) screen->setShown(false);
}

void PlayerVariables::AddReputation() {
    reputation = stepUp(reputation, rules().reputation.highest);
    VariableCheck();
}

void PlayerVariables::DecreaseReputation() {
    reputation = stepDown(reputation, rules().reputation.lowest);
    VariableCheck();
}

void PlayerVariables::AddRating() {
    rating = stepUp(rating, rules().rating.highest);
    VariableCheck();
}

void PlayerVariables::DecreaseRating() {
    rating = stepDown(rating, rules().rating.lowest);
    VariableCheck();
}

void PlayerVariables::AddGoodActions() {
    // The sum is made in 64 bits because a loaded count may be 2147483647, where adding 1 in 32
    // bits would overflow; min then brings it down to the highest value allowed.
    goodActions = narrow(std::min<Wide>(Wide(goodActions) + 1, rules().goodActions.highest));
    VariableCheck();
}

void PlayerVariables::DecreaseGoodActions() {
    goodActions = narrow(std::max<Wide>(Wide(goodActions) - 1, rules().goodActions.lowest));
    VariableCheck();
}

void PlayerVariables::AddMoney(std::int32_t amount) {
    // With a cap of 100, 90 plus 25 gives 100, and a loaded 130 comes back to 100 whatever the
    // amount. Below the cap a negative amount changes nothing, though the check still runs.
    const std::int32_t cap = rules().moneyCap;
    if (money >= cap) money = cap;
    else if (amount >= 0) money = narrow(std::min<Wide>(Wide(money) + amount, cap));
    VariableCheck();
}

void PlayerVariables::DecreaseMoney(std::int32_t amount) {
    // With 30 in hand, taking 50 leaves -20, and the check then shows the money screen. A further
    // call finds no money and sets it to 0, so debt does not pile up.
    money = money > 0 ? narrow(Wide(money) - amount) : 0;
    VariableCheck();
}

void PlayerVariables::AddCycle() {
    if (cycle < rules().lastDay) {
        ++cycle;
        return;
    }
    // The day stays at the last one here, so cycle still names the day the run ended on. Good
    // actions alone choose the ending.
    setShownIfThere(bgEndings, true);
    setShownIfThere(screenOf(endingFor(goodActions, rules())), true);
}

PlayerVariables::Ending PlayerVariables::endingFor(std::int32_t goodActions, const GameRules& rules) {
    // The higher threshold is tested first. With thresholds of 8 and 4, a count of 8 is Good, 7
    // and 4 are Neutral and 3 is Bad.
    if (goodActions >= rules.goodEndingFrom) return Ending::Good;
    if (goodActions >= rules.neutralEndingFrom) return Ending::Neutral;
    return Ending::Bad;
}

engine::SceneObject* PlayerVariables::screenOf(Ending ending) const {
    switch (ending) {
    case Ending::Good: return goodEnding;
    case Ending::Neutral: return neutralEnding;
    case Ending::Bad: return badEnding;
    }
    return nullptr;
}

std::optional<PlayerVariables::Failure> PlayerVariables::failureShown() const {
    // Only the screens are asked, so a stat loaded at 0 is no failure until a VariableCheck has
    // put its screen up.
    if (visibleIfThere(badReputation)) return Failure::Reputation;
    if (visibleIfThere(badMoney)) return Failure::Money;
    if (visibleIfThere(badRating)) return Failure::Rating;
    return std::nullopt;
}

std::optional<PlayerVariables::Ending> PlayerVariables::endingShown() const {
    for (Ending e : {Ending::Good, Ending::Neutral, Ending::Bad})
        if (visibleIfThere(screenOf(e))) return e;
    return std::nullopt;
}

void PlayerVariables::VariableCheck() {
    // These are separate ifs on purpose of order: each showFailure hides the other two screens, so
    // the last one that applies stays. With reputation and rating both at 0, the rating screen is
    // left showing.
    if (reputation <= 0) showFailure(badReputation);
    if (money <= 0) showFailure(badMoney);
    if (rating <= 0) showFailure(badRating);
}

void PlayerVariables::showFailure(engine::SceneObject* screen) {
    setShownIfThere(background, true);
    // Nothing here takes a failure screen down for good: a stat that recovers leaves its screen
    // up.
    for (auto* s : {badReputation, badRating, badMoney}) setShownIfThere(s, s == screen);
}

bool PlayerVariables::SavePlayer() { return SaveSystem::SavePlayer(*this); }

LoadOutcome PlayerVariables::LoadPlayer() {
    LoadOutcome outcome{};
    const std::optional<SavedRun> saved = SaveSystem::LoadPlayer(services(), &outcome);
    if (!saved) return outcome;
    // Figures outside the rules' range stay until the next change to that stat: a reputation
    // loaded above the highest returns to it at the next AddReputation.
    reputation = saved->stats.reputation;
    money = saved->stats.money;
    rating = saved->stats.rating;
    goodActions = saved->stats.goodActions;
    cycle = saved->stats.cycle;
    // A run started again (the restart button, the main menu) goes on in the loaded run's mode.
    mode = saved->mode;
    services().carried<ChosenMode>().mode = mode;
    return outcome;
}

void PlayerVariables::describe(engine::Describe<PlayerVariables>& d) {
    d.field("reputation", &PlayerVariables::reputation)
        .field("money", &PlayerVariables::money)
        .field("rating", &PlayerVariables::rating)
        .field("goodActions", &PlayerVariables::goodActions)
        .field("cycle", &PlayerVariables::cycle)
        .field("mode", &PlayerVariables::mode)
        .field("badReputation", &PlayerVariables::badReputation)
        .field("badRating", &PlayerVariables::badRating)
        .field("badMoney", &PlayerVariables::badMoney)
        .field("background", &PlayerVariables::background)
        .field("goodEnding", &PlayerVariables::goodEnding)
        .field("neutralEnding", &PlayerVariables::neutralEnding)
        .field("badEnding", &PlayerVariables::badEnding)
        .field("bgEndings", &PlayerVariables::bgEndings)
        .field("fromSave", &PlayerVariables::fromSave);
    d.op("AddReputation", &PlayerVariables::AddReputation)
        .op("DecreaseReputation", &PlayerVariables::DecreaseReputation)
        .op("AddRating", &PlayerVariables::AddRating)
        .op("DecreaseRating", &PlayerVariables::DecreaseRating)
        .op("AddGoodActions", &PlayerVariables::AddGoodActions)
        .op("DecreaseGoodActions", &PlayerVariables::DecreaseGoodActions)
        .op("AddMoney", &PlayerVariables::AddMoney)
        .op("DecreaseMoney", &PlayerVariables::DecreaseMoney)
        .op("AddCycle", &PlayerVariables::AddCycle)
        .op("VariableCheck", &PlayerVariables::VariableCheck)
        .op("SavePlayer", &PlayerVariables::SavePlayer)
        .op("LoadPlayer", &PlayerVariables::LoadPlayer);
}

NOVELA_REGISTER(PlayerVariables)

} // namespace game
