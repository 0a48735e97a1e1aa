/*
 * Settles once, at start, whether its object shows, by comparing the run's mode with its own;
 * without a stat block the run counts as one of the default mode.
 */
#include "game/standing/ModeOnly.h"

#include "engine/scene/Describe.h"
#include "engine/scene/SceneObject.h"
#include "game/standing/PlayerVariables.h"

namespace game {

void ModeOnly::start() {
    const engine::SceneObject* stats = find("PlayerVariables");
    const PlayerVariables* run = stats ? stats->getComponent<PlayerVariables>() : nullptr;
    object().setShown((run ? run->mode : GameMode{}) == mode);
}

void ModeOnly::describe(engine::Describe<ModeOnly>& d) { d.field("mode", &ModeOnly::mode); }

NOVELA_REGISTER(ModeOnly)

} // namespace game
