/*
 * Keeps each label in step with the actor offered in the slot of the same number, turning the
 * actor's value into a fee on each update.
 */
#include "game/casting/CastFees.h"

#include "engine/scene/Describe.h"
#include "game/casting/UICastingMinigame.h"
#include "game/rules/GameRules.h"

namespace game {

engine::Message CastFees::feeText(double value) {
    return engine::Message::words("Sueldo: {0}").with({engine::Message::number(value * kClasico.actorFeePerValue)});
}

void CastFees::update() {
    if (!screen) return;
    for (size_t slot = 0; slot < labels.size(); ++slot) {
        engine::Text* label = labels[slot];
        if (!label) continue;
        // Slots past the end of the offer count as empty and get a blank text, so a fee from an
        // earlier offer goes away.
        const bool offered = slot < screen->castOptions.size() && screen->castOptions[slot];
        engine::Message fee = offered ? feeText(screen->castOptions[slot]->value) : engine::Message::verbatim("");
        if (label->text != fee.raw()) label->show(std::move(fee));
    }
}

void CastFees::describe(engine::Describe<CastFees>& d) {
    d.field("screen", &CastFees::screen).field("labels", &CastFees::labels);
}

NOVELA_REGISTER(CastFees)

} // namespace game
