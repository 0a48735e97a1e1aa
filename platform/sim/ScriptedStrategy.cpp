/*
 * Makes at most one press, or one reading step, per call and keeps no state between calls: each
 * call reads the screen afresh and takes the step that fits it. Stories come before the phase of
 * the day; within a phase the private steps find the buttons while the virtual hooks decide what
 * to press. False means no move was made.
 */
#include "platform/sim/ScriptedStrategy.h"

#include "engine/ui/Button.h"
#include "game/daycycle/PhaseChange.h"
#include "game/production/AceptScene.h"
#include "game/scripting/FeelingsControl.h"
#include "platform/sim/GameTable.h"

namespace sim {

using game::AceptScene;
using game::PhaseChange;

namespace {

bool pressIf(GameTable& table, engine::Button* button) {
    if (!button) return false;
    table.press(*button);
    return true;
}

} // namespace

Genre ScriptedStrategy::anyPlainGenre(engine::RandomGenerator& random) {
    // The upper bound of range is exclusive, so four genres draw 0 to 3, each a valid index.
    return kPlainGenres[std::size_t(random.range(0, int(std::size(kPlainGenres))))];
}

Genre ScriptedStrategy::anyCorruptGenre(engine::RandomGenerator& random) {
    return kCorruptGenres[std::size_t(random.range(0, int(std::size(kCorruptGenres))))];
}

bool ScriptedStrategy::play(GameTable& table, engine::RandomGenerator& random) {
    // A story covers the screen until it is read to its end.
    if (const auto choices = table.storyChoices(); !choices.empty()) {
        table.press(*choices[std::size_t(random.range(0, int(choices.size())))]);
        return true;
    }
    if (table.storyWaitsToGoOn()) {
        table.readOn();
        return true;
    }
    switch (table.phase()) {
    // A player who sits through the tutorial makes no move here, and the false lets the table
    // wait.
    case GamePhase::TutorialIntro: return !playsTutorial() && pressIf(table, table.boundButton(PhaseChange::OpName::SkipTutorial));
    case GamePhase::TutorialOffice: return pressIf(table, table.boundButton(PhaseChange::OpName::onComputer_Tutorial_clicked));
    case GamePhase::PhoneOffice: return pressIf(table, table.boundButton(PhaseChange::OpName::onPhoneAnswered));
    case GamePhase::Scripting: return script(table, random);
    case GamePhase::Casting: return cast(table, random);
    case GamePhase::Production: return produce(table);
    case GamePhase::Music: {
        // Draws 1 to 4, which become indices 0 to 3 among the music operations.
        const int pick = random.range(1, 5);
        return pressIf(table, table.boundButton(AceptScene::OpName::OnMusicSelect[std::size_t(pick - 1)]));
    }
    case GamePhase::Results: return settle(table);
    case GamePhase::DayTitle:
    case GamePhase::Unknown: return false;
    }
    return false;
}

bool ScriptedStrategy::script(GameTable& table, engine::RandomGenerator& random) {
    if (pressIf(table, table.boundButton(game::FeelingsControl::OpName::OnWrite))) return true;
    const int presses = scriptPresses(table);
    if (presses >= 5) return false;
    // The hook is asked before the button is checked, so the same press number can come again when
    // that genre cannot be pressed yet. The test above keeps the number within 0 to 4.
    return pressIf(table, genreButton(table, scriptPress(presses, random)));
}

std::size_t ScriptedStrategy::castPick(const std::vector<CastCard>& cards, engine::RandomGenerator&) {
    std::size_t best = 0;
    for (std::size_t k = 0; k < cards.size(); ++k) {
        const CastCard& c = cards[k];
        const CastCard& b = cards[best];
        // Fit outranks quality, and a tie keeps the earlier card. With a misfit of 5, then fitting
        // cards of 2 and 3, best moves from 0 to 1 to 2.
        if ((c.fits && !b.fits) || (c.fits == b.fits && c.quality > b.quality)) best = k;
    }
    return best;
}

bool ScriptedStrategy::cast(GameTable& table, engine::RandomGenerator& random) {
    const std::vector<CastCard> cards = castCards(table);
    // A pick needs at least one card: castPick returns 0 for an empty list, which would index past
    // its end.
    if (cards.empty()) return false;
    return pressIf(table, cardButton(table, cards[castPick(cards, random)]));
}

bool ScriptedStrategy::produce(GameTable& table) {
    std::vector<ShownOption> shown = shownOptions(table);
    auto firstToDelete = [this](const std::vector<ShownOption>& options) {
        const ShownOption* first = nullptr;
        int firstRank = 0;
        for (const ShownOption& option : options) {
            const int rank = deletionRank(option.kind);
            // Kept kinds must drop out before ranks are compared, since -1 would otherwise beat
            // every rank from 0 up.
            if (rank == kKeeps) continue;
            if (!first || rank < firstRank) {
                first = &option;
                firstRank = rank;
            }
        }
        return first;
    };
    // Only the option chosen is hit-tested. When something covers it, the choice is made again
    // among those within reach, which is the choice made among those within reach from the start.
    const ShownOption* first = firstToDelete(shown);
    if (first && !table.canPress(first->button)) {
        // Erasing shifts the elements, so first, which points into this list, has to be chosen
        // again afterwards.
        std::erase_if(shown, [&](const ShownOption& option) { return !table.canPress(option.button); });
        first = firstToDelete(shown);
    }
    // The third deletion accepts by itself; before it, each deletion is the player's choice.
    if (first && deletions(table) < 3) return pressIf(table, first->button);
    return pressIf(table, table.boundButton(AceptScene::OpName::AcceptProduction));
}

bool ScriptedStrategy::pays(int, int) const { return true; }

bool ScriptedStrategy::settle(GameTable& table) {
    // At most one bill is paid per call, so the next call weighs the other against the money then
    // shown. A bill that is refused or has no pay button is passed over, and the day is closed
    // once neither can be paid.
    for (const Bill& bill : bills(table))
        if (pays(bill.cost, money(table)))
            if (engine::Button* pay = payButton(table, bill)) return pressIf(table, pay);
    return pressIf(table, table.boundButton(PhaseChange::OpName::OnResumeFinish));
}

} // namespace sim
