#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace engine {

/// One sound of a scene object: a button's, or one that comes with a screen (an ending's
/// fanfare, the ringing phone). A looping sound plays until it is stopped or its object hides,
/// and holds still while game time does.
class SoundEffect : public Component {
    NOVELA_COMPONENT(SoundEffect)
public:
    /// The sound under audio/ ("register" is audio/register.ogg).
    std::string clip;
    /// Plays over and over rather than once.
    bool loop = false;
    /// Plays each time the object is shown during play; showing it as the scene loads does not count.
    bool playOnShow = false;
    /// Fades the music out as it plays: what follows is the sound's alone (an ending's fanfare).
    bool stopsMusic = false;

    /// Plays the clip.
    void Play();
    /// Stops the clip if it loops.
    void Stop();

    void onEnable() override;
    void onDisable() override;
};

} // namespace engine
