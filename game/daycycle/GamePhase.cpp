/*
 * Works out the day's phase from which panels are visible, keeping no state of its own; the first
 * match wins, so the order of the tests matters.
 */
#include "game/daycycle/GamePhase.h"

#include "engine/scene/SceneObject.h"
#include "game/daycycle/PhaseChange.h"

namespace game {
namespace {

bool shown(const engine::SceneObject* o) { return o && o->visible(); }

} // namespace

GamePhase phaseShownBy(const PhaseChange* p) {
    if (!p) return GamePhase::Unknown;
    if (shown(p->Resume)) return GamePhase::Results;
    // Music counts only inside a visible production panel, and splits that panel's time into
    // choosing options and picking music.
    if (shown(p->ProductionMinigame)) return shown(p->Music) ? GamePhase::Music : GamePhase::Production;
    if (shown(p->CastingMinigame)) return GamePhase::Casting;
    if (shown(p->ScriptingMinigame)) return GamePhase::Scripting;
    if (shown(p->Oficina_Telefono)) return GamePhase::PhoneOffice;
    if (shown(p->Oficina_Tutorial)) return GamePhase::TutorialOffice;
    if (shown(p->Tutorial)) return GamePhase::TutorialIntro;
    if (shown(p->Day)) return GamePhase::DayTitle;
    return GamePhase::Unknown;
}

} // namespace game
