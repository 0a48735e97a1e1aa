/*
 * Turns the live game objects behind a table into plain values and buttons for a strategy to
 * choose from, and presses nothing itself. Reads that go through the table's phases or stats
 * answer null, zero or an empty list when those are absent. The lists are snapshots: each entry
 * holds a slot, a bill number or a button pointer, which leads back to the control to press.
 */
#include "platform/sim/ScreenReading.h"

#include <cstdio>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/casting/UICastingMinigame.h"
#include "game/daycycle/PhaseChange.h"
#include "game/production/OnProductionSelect.h"
#include "game/production/OptionTag.h"
#include "game/production/ShowOptions.h"
#include "game/scripting/FeelingsControl.h"
#include "game/standing/PlayerVariables.h"
#include "platform/sim/GameTable.h"

namespace sim {
namespace {

const game::FeelingsControl* board(const GameTable& table) { return table.phases() ? table.phases()->FC : nullptr; }

/// The whole part of the number a label shows, as a payment takes it; 0 for no number.
int figureOn(const engine::Text* label) {
    if (!label) return 0;
    double figure = 0;
    const char* text = label->text.c_str();
    // The range test also turns away NaN, for which the comparison is false, and keeps the cast to
    // int within range. A label of 1500.75 gives 1500, and text that does not start with a number
    // gives 0.
    if (std::sscanf(text, "%lf", &figure) != 1 || !(figure > -2e9 && figure < 2e9)) return 0;
    return int(figure);
}

} // namespace

engine::Button* genreButton(const GameTable& table, Genre genre) {
    const game::FeelingsControl* fc = board(table);
    if (!fc) return nullptr;
    engine::Button* button = nullptr;
    switch (genre) {
    case Genre::Romance: button = fc->Romance; break;
    case Genre::Drama: button = fc->Drama; break;
    case Genre::Suspense: button = fc->Suspense; break;
    case Genre::Comedy: button = fc->Comedy; break;
    case Genre::Corruption: button = fc->Corruption; break;
    case Genre::TrueEvil: button = fc->TrueEvil; break;
    }
    return table.canPress(button) ? button : nullptr;
}

int scriptPresses(const GameTable& table) {
    const game::FeelingsControl* fc = board(table);
    return fc ? fc->turnsCount : 0;
}

std::vector<CastCard> castCards(const GameTable& table) {
    std::vector<CastCard> cards;
    const game::UICastingMinigame* screen = table.phases() ? table.phases()->castMinigame : nullptr;
    if (!screen) return cards;
    for (std::size_t slot = 0; slot < screen->castOptions.size(); ++slot) {
        const auto& actor = screen->castOptions[slot];
        // Empty places are skipped but the slot number is kept, so places A, empty, B give cards
        // with slots 0 and 2. A card's index in the list may therefore differ from its slot.
        if (!actor) continue;
        CastCard card;
        card.slot = int(slot);
        card.quality = actor->quality;
        card.fits = actor->actorType == screen->genreType;
        cards.push_back(card);
    }
    return cards;
}

engine::Button* cardButton(const GameTable& table, const CastCard& card) {
    // The button is looked up by the slot it passes, not by the card's position in the list.
    return table.boundButton(game::UICastingMinigame::OpName::ButtonsSelect, card.slot);
}

std::vector<ShownOption> shownOptions(const GameTable& table) {
    std::vector<ShownOption> shown;
    const game::ShowOptions* draw = table.phases() ? table.phases()->shop : nullptr;
    if (!draw) return shown;
    for (engine::Button* selector : draw->selectors) {
        // The null test must come first, as the other two read through the pointer. Reach is not
        // tested here; produce tests it for the option it picks.
        if (!selector || !selector->interactable || !selector->object().visible()) continue;
        const engine::Image* image = game::ShowOptions::pictureOf(selector);
        if (!image) continue;
        ShownOption option;
        option.button = selector;
        switch (draw->kindOf(image->sprite)) {
        case game::option::kNegative: option.kind = OptionKind::Negative; break;
        case game::option::kCorruption: option.kind = OptionKind::Corruption; break;
        // Any other kind counts as positive, so a deletionRank that keeps positives leaves it on
        // the board.
        default: option.kind = OptionKind::Positive; break;
        }
        shown.push_back(option);
    }
    return shown;
}

int deletions(const GameTable& table) {
    const game::OnProductionSelect* selection = table.phases() ? table.phases()->production : nullptr;
    return selection ? selection->Deleted : 0;
}

std::vector<Bill> bills(const GameTable& table) {
    std::vector<Bill> both;
    const game::PhaseChange* p = table.phases();
    if (!p) return both;
    // Both bills are listed even when one is already paid; settle learns that from payButton
    // giving null.
    both.push_back({0, figureOn(p->EarntActor)});
    both.push_back({1, figureOn(p->EarntProduction)});
    return both;
}

engine::Button* payButton(const GameTable& table, const Bill& bill) { return table.boundButton(game::PhaseChange::OpName::PayUp, bill.which); }

int money(const GameTable& table) { return table.stats() ? table.stats()->money : 0; }

} // namespace sim
