#pragma once
#include <cstdint>

#include "engine/i18n/Message.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace game {

class PhaseChange;

/// The captions of the results panel's rating and reputation rows, which say what closing the
/// day will do to the two stats rather than what the figures beside them count: "Rating: baja 1
/// (menos de 6 puntos)", "Reputación: +1 si paga todo". They follow the payments as they are made.
class ClosingHints : public engine::Component {
    NOVELA_COMPONENT(ClosingHints)
public:
    /// Knows the day's score and payments.
    PhaseChange* phase = nullptr;
    engine::Text* ratingCaption = nullptr;
    engine::Text* reputationCaption = nullptr;

    /// The rating row's caption for a good day or not, with the rating points a good day reaches.
    static engine::Message ratingText(bool goodDay, double goodDayPoints);
    /// The reputation row's caption, by the day's score and whether both costs are paid.
    static engine::Message reputationText(bool goodDay, bool allPaid);

    void update() override;

private:
    std::int32_t shownCase_ = -1; // which of the four cases the captions show
    double shownPoints_ = 0;      // and the good day's rating points they name
};

} // namespace game
