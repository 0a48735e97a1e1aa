#include "engine/audio/MusicPlayer.h"

#include "engine/Engine.h"

namespace engine {

void MusicPlayer::Play(std::string newTrack) {
    engine().audio().playMusic(newTrack, fadeSeconds);
    mirror();
}

void MusicPlayer::Stop() {
    engine().audio().stopMusic(fadeSeconds);
    mirror();
}

void MusicPlayer::start() {
    if (!track.empty()) Play(track);
    mirror();
}

void MusicPlayer::update() { mirror(); }

void MusicPlayer::mirror() {
    playing = engine().audio().music();
    gain = engine().audio().musicGain();
}

NOVELA_REGISTER(MusicPlayer)

} // namespace engine
