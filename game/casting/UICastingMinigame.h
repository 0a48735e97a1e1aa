#pragma once
#include "engine/scene/Describe.h"

namespace game {

/// The casting screen: the player picks a man and a woman, which sets the day's success percentage and actor cost.
/// For now it holds only what the phase controller reads and calls, and does nothing yet:
/// the minigame itself is still to be built.
class UICastingMinigame : public engine::Component {
    NOVELA_COMPONENT(UICastingMinigame)
public:
    double successPercent = 0;
    double actorCost = 0;

    /// Opens the casting for the day (not built yet: does nothing).
    void CastMinigameStart();

    static void describe(engine::Describe<UICastingMinigame>& d) {
        d.field("successPercent", &UICastingMinigame::successPercent).field("actorCost", &UICastingMinigame::actorCost);
        d.op("CastMinigameStart", &UICastingMinigame::CastMinigameStart);
    }
};

} // namespace game
