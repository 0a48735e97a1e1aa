#include "game/casting/CastFees.h"

#include "engine/core/NumberText.h"
#include "game/casting/UICastingMinigame.h"
#include "game/rules/GameRules.h"

namespace game {

std::string CastFees::feeText(double value) {
    return "Sueldo: " + engine::numberText(value * kClasico.actorFeePerValue);
}

void CastFees::update() {
    if (!screen) return;
    for (size_t slot = 0; slot < labels.size(); ++slot) {
        engine::Text* label = labels[slot];
        if (!label) continue;
        const bool offered = slot < screen->castOptions.size() && screen->castOptions[slot];
        std::string text = offered ? feeText(screen->castOptions[slot]->value) : std::string();
        if (label->text != text) label->text = std::move(text);
    }
}

void CastFees::describe(engine::Describe<CastFees>& d) {
    d.field("screen", &CastFees::screen).field("labels", &CastFees::labels);
}

NOVELA_REGISTER(CastFees)

} // namespace game
