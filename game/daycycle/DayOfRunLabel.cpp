#include "game/daycycle/DayOfRunLabel.h"

#include <algorithm>

#include "engine/core/NumberText.h"
#include "game/daycycle/PhaseChange.h"
#include "game/rules/GameRules.h"
#include "game/standing/PlayerVariables.h"

namespace game {

std::string DayOfRunLabel::textFor(std::int32_t day, bool practice) {
    if (practice) return "Día de práctica";
    // Closing the last day leaves the count there and shows the ending over it.
    const std::int32_t shown = std::clamp(day, std::int32_t(1), kClasico.lastDay);
    return "Día " + engine::numberText(shown) + " de " + engine::numberText(kClasico.lastDay);
}

void DayOfRunLabel::update() {
    if (!stats || !label) return;
    // The tutorial day counts as day 1 until its results, and as day 0 from them to its close.
    const bool practice = (phase && phase->onTutorial) || stats->cycle < 1;
    const std::int32_t day = practice ? 0 : stats->cycle;
    if (day != shownDay_) {
        text_ = textFor(day, practice);
        shownDay_ = day;
    }
    if (label->text != text_) label->text = text_;
}

void DayOfRunLabel::describe(engine::Describe<DayOfRunLabel>& d) {
    d.field("stats", &DayOfRunLabel::stats).field("phase", &DayOfRunLabel::phase).field("label", &DayOfRunLabel::label);
}

NOVELA_REGISTER(DayOfRunLabel)

} // namespace game
