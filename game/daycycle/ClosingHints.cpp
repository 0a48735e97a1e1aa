#include "game/daycycle/ClosingHints.h"

#include "engine/core/NumberText.h"
#include "game/daycycle/PhaseChange.h"
#include "game/rules/GameRules.h"

namespace game {

std::string ClosingHints::ratingText(bool goodDay) {
    // The rating points the row shows reach this on a good day.
    const std::string points = engine::numberText(kClasico.goodDayScore * kClasico.ratingPerScore);
    return goodDay ? "Rating: sube 1 (" + points + " puntos o más)" : "Rating: baja 1 (menos de " + points + " puntos)";
}

std::string ClosingHints::reputationText(bool goodDay, bool allPaid) {
    // A good day earns a point and an unpaid cost takes one, when the day is closed.
    if (goodDay) return allPaid ? "Reputación: +1 al cerrar el día" : "Reputación: +1 si paga todo";
    return allPaid ? "Reputación: se mantiene" : "Reputación: −1 si no paga todo";
}

void ClosingHints::update() {
    if (!phase) return;
    const bool goodDay = phase->isGoodDay();
    const bool allPaid = phase->actorsPaid && phase->productionPaid;
    const std::int32_t shown = (goodDay ? 2 : 0) + (allPaid ? 1 : 0);
    if (shown == shownCase_) return;
    shownCase_ = shown;
    engine::setTextIfThere(ratingCaption, ratingText(goodDay));
    engine::setTextIfThere(reputationCaption, reputationText(goodDay, allPaid));
}

void ClosingHints::describe(engine::Describe<ClosingHints>& d) {
    d.field("phase", &ClosingHints::phase)
        .field("ratingCaption", &ClosingHints::ratingCaption)
        .field("reputationCaption", &ClosingHints::reputationCaption);
}

NOVELA_REGISTER(ClosingHints)

} // namespace game
