/*
 * Hands the scene's music requests to the engine's Audio and copies the resulting track and gain
 * back into its own fields.
 */
#include "engine/audio/MusicPlayer.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Describe.h"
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
    // A track carried over from the scene before plays on without a restart when it is named here
    // again.
    if (!track.empty()) Play(track);
    mirror();
}

void MusicPlayer::update() { mirror(); }

void MusicPlayer::mirror() {
    // Read back from Audio rather than taken from the request, so a refused track never shows as
    // playing.
    playing = services().audio().music();
    gain = services().audio().musicGain();
}

void MusicPlayer::describe(Describe<MusicPlayer>& d) {
    d.field("track", &MusicPlayer::track)
        .field("fadeSeconds", &MusicPlayer::fadeSeconds)
        .readOnly("playing", &MusicPlayer::playing)
        .readOnly("gain", &MusicPlayer::gain);
    d.op("Play", &MusicPlayer::Play).op("Stop", &MusicPlayer::Stop);
}

NOVELA_REGISTER(MusicPlayer)

} // namespace engine
