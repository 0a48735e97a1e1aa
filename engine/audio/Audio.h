#pragma once
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class AudioSink;
class Log;

/// What the engine plays: one music track at a time, cross-faded into the next, a few looping
/// effects (a ringing phone) and one-shot effects, at the player's volumes. A sound is named by
/// its file under the content folder's audio/ ("romance" is audio/romance.ogg). Every start,
/// stop and effect is a log line ("music: romance", "effect: click", "loop: ring"), so a headless
/// run shows what a player would hear; an attached sink makes it heard. Owned by the engine, so
/// the music plays on across scene loads.
class Audio {
public:
    /// The voices the engine keeps: two for music (the track and the one fading out) and the loops.
    static constexpr int kMusicVoices = 2;
    static constexpr int kLoopVoices = 4;
    static constexpr int kVoices = kMusicVoices + kLoopVoices;
    /// The longest a sound's name may be; names are lower-case letters, digits and '_'.
    static constexpr std::size_t kMaxNameLength = 64;

    /// Sounds from CONTENTDIR/audio/, their lines on LOG.
    Audio(Log& log, std::string contentDir);

    /// Sends every sound from now on to SINK as well (null: back to the log alone). The sink must
    /// outlive the engine or be detached first.
    void attach(AudioSink* sink);

    /// Fades TRACK in over FADE seconds of real time while the track before fades out. The track
    /// already playing goes on undisturbed; an unknown or missing track is logged and changes nothing.
    void playMusic(const std::string& track, double fadeSeconds);
    /// Fades the music out over FADE seconds.
    void stopMusic(double fadeSeconds);
    /// The track playing (or fading in); empty when none is.
    const std::string& music() const;
    /// How loud the track plays now, 0 to 1: its fade, the pause menu's lowering and the volume.
    double musicGain() const;
    /// Lowers the music to LEVEL (0 to 1) of its volume, as the pause menu does; 1 restores it.
    void setMusicLevel(double level);

    /// Plays the effect NAME once.
    void playEffect(const std::string& name);
    /// Plays the effect NAME over and over until stopLoop; it holds still while game time does.
    /// A loop already playing goes on undisturbed.
    void startLoop(const std::string& name);
    /// Stops the loop NAME, if it plays.
    void stopLoop(const std::string& name);
    /// Whether the loop NAME plays (held still by a pause or not).
    bool looping(std::string_view name) const;

    /// The player's settings: each volume 0 to 100; muted silences both.
    void setVolumes(int musicVolume, int effectsVolume, bool muted);
    /// The effects' gain, 0 to 1, from the effects volume.
    double effectsGain() const;

    /// Moves the fades on by one frame of REALSECONDS; while TIMESCALE is 0 the loops hold still.
    void update(double realSeconds, double timeScale);

private:
    struct Voice {
        std::string name;  // empty: the voice is free
        double level = 0;  // the fade, 0 to 1
        double target = 0; // where the fade goes
        double rate = 0;   // fade per second
        bool paused = false;
        float sent = -1; // the gain the sink was last given
    };

    /// The full path of a sound, or empty after a line saying why it cannot play.
    std::string fileOf(const std::string& name, std::string_view kind);
    void start(int voice, const std::string& name);
    void release(int voice);
    void sendGains();
    double gainOf(int voice) const;
    int loopVoiceOf(std::string_view name) const;

    /// Says once per file why the sink cannot play it.
    void reportRefusal(const std::string& file, const std::string& why);

    Log& log_;
    std::string audioDir_;
    AudioSink* sink_ = nullptr;
    std::array<Voice, kVoices> voices_;
    int musicVoice_ = -1; // the voice of the track playing, or -1
    double musicLevel_ = 1;
    double musicVolume_ = 1;
    double effectsVolume_ = 1;
    bool gameTimeStill_ = false;
    std::unordered_map<std::string, bool> known_; // name -> whether its file is there
};

} // namespace engine
