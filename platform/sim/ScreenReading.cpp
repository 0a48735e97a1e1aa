#include "platform/sim/ScreenReading.h"

#include <algorithm>
#include <cstdio>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/casting/UICastingMinigame.h"
#include "game/daycycle/PhaseChange.h"
#include "game/production/OnProductionSelect.h"
#include "game/production/ShowOptions.h"
#include "game/scripting/FeelingsControl.h"
#include "game/standing/PlayerVariables.h"
#include "platform/sim/GameTable.h"

namespace sim {
namespace {

const game::FeelingsControl* board(const GameTable& table) { return table.phases() ? table.phases()->FC : nullptr; }

bool holds(const game::ShowOptions::Pictures& list, const std::shared_ptr<engine::Picture>& picture) {
    return std::find(list.begin(), list.end(), picture) != list.end();
}

/// The whole part of the number a label shows, as a payment takes it; 0 for no number.
int figureOn(const engine::Text* label) {
    if (!label) return 0;
    double figure = 0;
    const char* text = label->text.c_str();
    if (std::sscanf(text, "%lf", &figure) != 1 || !(figure > -2e9 && figure < 2e9)) return 0;
    return int(figure);
}

const engine::Image* pictureOf(const engine::Button* button) {
    return button->targetGraphic ? button->targetGraphic : button->object().getComponent<engine::Image>();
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
    return table.boundButton(game::UICastingMinigame::OpName::ButtonsSelect, card.slot);
}

std::vector<ShownOption> shownOptions(const GameTable& table) {
    std::vector<ShownOption> shown;
    const game::ShowOptions* draw = table.phases() ? table.phases()->shop : nullptr;
    if (!draw) return shown;
    for (engine::Button* selector : draw->selectors) {
        if (!selector || !selector->interactable || !selector->object().visible()) continue;
        const engine::Image* image = pictureOf(selector);
        if (!image) continue;
        ShownOption option;
        option.button = selector;
        if (holds(draw->NegativeList, image->sprite)) option.kind = OptionKind::Negative;
        else if (holds(draw->CorruptionList, image->sprite)) option.kind = OptionKind::Corruption;
        else option.kind = OptionKind::Positive;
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
    both.push_back({0, figureOn(p->EarntActor)});
    both.push_back({1, figureOn(p->EarntProduction)});
    return both;
}

engine::Button* payButton(const GameTable& table, const Bill& bill) { return table.boundButton(game::PhaseChange::OpName::PayUp, bill.which); }

int money(const GameTable& table) { return table.stats() ? table.stats()->money : 0; }

} // namespace sim
