#pragma once
#include <string>

namespace engine {

/// Where the engine's sounds are heard: the desktop's mixer. With none attached (the scenario
/// runner, the simulator, a player without a sound device or with --mute) the engine only
/// writes what would play to the log. Voices 0 to Audio::kVoices - 1 are the engine's own: it
/// starts, fades and stops them; one-shot effects go on voices the sink picks itself.
class AudioSink {
public:
    virtual ~AudioSink() = default;

    /// Plays FILE (a full path) over and over on VOICE at GAIN (0 to 1), replacing what the
    /// voice played. A file that cannot be played leaves the voice silent; the answer then says
    /// why ("is no Ogg Vorbis sound"), and is empty otherwise.
    virtual std::string startLoop(int voice, const std::string& file, float gain) = 0;
    /// Sets how loud VOICE plays, 0 to 1.
    virtual void setGain(int voice, float gain) = 0;
    /// Holds VOICE where it is, or lets it go on from there.
    virtual void setPaused(int voice, bool paused) = 0;
    /// Silences VOICE.
    virtual void stop(int voice) = 0;
    /// Plays FILE once at GAIN on a voice of the sink's choosing; why not, as startLoop says.
    virtual std::string playOnce(const std::string& file, float gain) = 0;
};

} // namespace engine
