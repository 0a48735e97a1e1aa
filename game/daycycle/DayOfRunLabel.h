#pragma once
#include <cstdint>
#include <string>

#include "engine/i18n/Message.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace game {

class PhaseChange;
class PlayerVariables;

/// The status bar's day, in every phase: "Día 3 de 10", or the practice day before the first
/// one. The day title's own label ("Day: 3") shows only for five seconds between two days.
class DayOfRunLabel : public engine::Component {
    NOVELA_COMPONENT(DayOfRunLabel)
public:
    PlayerVariables* stats = nullptr;
    /// Knows whether the tutorial day is on.
    PhaseChange* phase = nullptr;
    engine::Text* label = nullptr;

    /// What the label says on DAY of the run, or on the tutorial's practice day.
    static engine::Message textFor(std::int32_t day, bool practice);

    void update() override;

private:
    // The day the label was written for (0 the practice day), so a frame that changes nothing
    // costs a comparison.
    std::int32_t shownDay_ = -1;
};

} // namespace game
