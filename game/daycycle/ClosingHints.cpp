#include "game/daycycle/ClosingHints.h"

#include "engine/scene/Describe.h"
#include "game/daycycle/PhaseChange.h"
#include "game/rules/GameRules.h"

namespace game {

engine::Message ClosingHints::ratingText(bool goodDay, double goodDayPoints) {
    using engine::Message;
    return (goodDay ? Message::words("Rating: sube 1 ({0} puntos o más)")
                    : Message::words("Rating: baja 1 (menos de {0} puntos)"))
        .with({Message::number(goodDayPoints)});
}

engine::Message ClosingHints::reputationText(bool goodDay, bool allPaid) {
    using engine::Message;
    // A good day earns a point and an unpaid cost takes one, when the day is closed.
    if (goodDay) {
        if (allPaid) return Message::words("Reputación: +1 al cerrar el día");
        return Message::words("Reputación: +1 si paga todo");
    }
    if (allPaid) return Message::words("Reputación: se mantiene");
    return Message::words("Reputación: −1 si no paga todo");
}

void ClosingHints::update() {
    if (!phase) return;
    const bool goodDay = phase->isGoodDay();
    const bool allPaid = phase->actorsPaid && phase->productionPaid;
    const std::int32_t shown = (goodDay ? 2 : 0) + (allPaid ? 1 : 0);
    // The rating points the row shows reach this on a good day; in Desafío it grows day by day.
    const double points = phase->goodDayBar() * phase->rules().ratingPerScore;
    if (shown == shownCase_ && points == shownPoints_) return;
    shownCase_ = shown;
    shownPoints_ = points;
    engine::showIfThere(ratingCaption, ratingText(goodDay, points));
    engine::showIfThere(reputationCaption, reputationText(goodDay, allPaid));
}

void ClosingHints::describe(engine::Describe<ClosingHints>& d) {
    d.field("phase", &ClosingHints::phase)
        .field("ratingCaption", &ClosingHints::ratingCaption)
        .field("reputationCaption", &ClosingHints::reputationCaption);
}

NOVELA_REGISTER(ClosingHints)

} // namespace game
