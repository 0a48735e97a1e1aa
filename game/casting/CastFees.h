#pragma once
#include <vector>

#include "engine/i18n/Message.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace game {

class UICastingMinigame;

/// The fee on each casting card, so the player knows what an actor costs before picking: the
/// results' actor bill is the two picked fees added up.
class CastFees : public engine::Component {
    NOVELA_COMPONENT(CastFees)
public:
    UICastingMinigame* screen = nullptr;
    /// One label per offer slot.
    std::vector<engine::Text*> labels;

    /// What an actor of that value is paid, as the card says it.
    static engine::Message feeText(double value);

    void update() override;
};

} // namespace game
