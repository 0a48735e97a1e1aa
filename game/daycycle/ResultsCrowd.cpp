/*
 * Asks the day cycle for its verdict at the moment the panel is enabled, so the day's score must
 * be settled before the panel is shown.
 */
#include "game/daycycle/ResultsCrowd.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Scene.h"
#include "engine/services/Services.h"
#include "game/daycycle/PhaseChange.h"

namespace game {

void ResultsCrowd::onEnable() {
    // Loading a scene also enables its objects, which must not set the audience off.
    if (!phase || scene().loading()) return;
    services().audio().playEffect(phase->isGoodDay() ? applause : boos);
}

void ResultsCrowd::describe(engine::Describe<ResultsCrowd>& d) {
    d.field("phase", &ResultsCrowd::phase).field("applause", &ResultsCrowd::applause).field("boos", &ResultsCrowd::boos);
}

NOVELA_REGISTER(ResultsCrowd)

} // namespace game
