#include "game/daycycle/DayOfRunLabel.h"

#include <algorithm>

#include "engine/scene/Describe.h"
#include "game/daycycle/PhaseChange.h"
#include "game/rules/GameRules.h"
#include "game/standing/PlayerVariables.h"

namespace game {

engine::Message DayOfRunLabel::textFor(std::int32_t day, bool practice) {
    using engine::Message;
    if (practice) return Message::words("Día de práctica");
    // Closing the last day leaves the count there and shows the ending over it.
    const std::int32_t shown = std::clamp(day, std::int32_t(1), kClasico.lastDay);
    return Message::words("Día {0} de {1}").with({Message::number(shown), Message::number(kClasico.lastDay)});
}

void DayOfRunLabel::update() {
    if (!stats || !label) return;
    // The tutorial day counts as day 1 until its results, and as day 0 from them to its close.
    const bool practice = (phase && phase->onTutorial) || stats->cycle < 1;
    const std::int32_t day = practice ? 0 : stats->cycle;
    if (day == shownDay_ && !label->text.empty()) return;
    label->show(textFor(day, practice));
    shownDay_ = day;
}

void DayOfRunLabel::describe(engine::Describe<DayOfRunLabel>& d) {
    d.field("stats", &DayOfRunLabel::stats).field("phase", &DayOfRunLabel::phase).field("label", &DayOfRunLabel::label);
}

NOVELA_REGISTER(DayOfRunLabel)

} // namespace game
