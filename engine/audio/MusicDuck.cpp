#include "engine/audio/MusicDuck.h"

#include "engine/Engine.h"

namespace engine {

void MusicDuck::onEnable() {
    if (!scene().loading()) engine().audio().setMusicLevel(level);
}

void MusicDuck::onDisable() { engine().audio().setMusicLevel(1); }

NOVELA_REGISTER(MusicDuck)

} // namespace engine
