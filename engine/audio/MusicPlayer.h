#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace engine {

/// A scene's say over the music: the track it opens with and the operations that change it
/// (the music buttons of the production bind Play). The music itself is the engine's, so a track
/// plays on into the next scene until that scene's player changes it.
class MusicPlayer : public Component {
    NOVELA_COMPONENT(MusicPlayer)
public:
    /// Played when the component starts; empty leaves whatever plays.
    std::string track;
    /// How long a track takes to fade in, and the one before it to fade out, in real seconds.
    double fadeSeconds = 1.5;
    /// The track playing now, empty when none is (kept up to date every frame).
    std::string playing;
    /// How loud it plays now, 0 to 1: its fade, the pause menu's lowering and the music volume.
    double gain = 0;

    /// Cross-fades to TRACK (a sound under audio/, "romance"); the track playing goes on undisturbed.
    void Play(std::string newTrack);
    /// Fades the music out.
    void Stop();

    void start() override;
    void update() override;

private:
    void mirror();
};

} // namespace engine
