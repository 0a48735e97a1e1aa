/*
 * Sets the engine's music level on enable and puts it back to 1 on disable.
 */
#include "engine/audio/MusicDuck.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Scene.h"
#include "engine/services/Services.h"

namespace engine {

void MusicDuck::onEnable() {
    // Being enabled during scene loading leaves the level alone.
    if (!scene().loading()) services().audio().setMusicLevel(level);
}

void MusicDuck::onDisable() { services().audio().setMusicLevel(1); }

void MusicDuck::describe(Describe<MusicDuck>& d) { d.field("level", &MusicDuck::level); }

NOVELA_REGISTER(MusicDuck)

} // namespace engine
