#include "engine/audio/MusicPlayer.h"

#include "engine/audio/Audio.h"
#include "engine/services/Services.h"

namespace engine {

void MusicPlayer::Play(std::string newTrack) {
    services().audio().playMusic(newTrack, fadeSeconds);
    mirror();
}

void MusicPlayer::Stop() {
    services().audio().stopMusic(fadeSeconds);
    mirror();
}

void MusicPlayer::start() {
    if (!track.empty()) Play(track);
    mirror();
}

void MusicPlayer::update() { mirror(); }

void MusicPlayer::mirror() {
    playing = services().audio().music();
    gain = services().audio().musicGain();
}

NOVELA_REGISTER(MusicPlayer)

} // namespace engine
