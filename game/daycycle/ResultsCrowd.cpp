#include "game/daycycle/ResultsCrowd.h"

#include "engine/Engine.h"
#include "game/daycycle/PhaseChange.h"

namespace game {

void ResultsCrowd::onEnable() {
    if (!phase || scene().loading()) return;
    engine().audio().playEffect(phase->isGoodDay() ? applause : boos);
}

void ResultsCrowd::describe(engine::Describe<ResultsCrowd>& d) {
    d.field("phase", &ResultsCrowd::phase).field("applause", &ResultsCrowd::applause).field("boos", &ResultsCrowd::boos);
}

NOVELA_REGISTER(ResultsCrowd)

} // namespace game
