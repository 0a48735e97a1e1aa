#pragma once
#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSink.h"
#include "platform/sdl/SoundDecoder.h"

struct Mix_Chunk;

namespace sdlfront {

/// The engine's sounds through SDL2_mixer: 44.1 kHz stereo, the engine's voices on channels of
/// their own and one-shot effects on the rest. Sounds are decoded on first use and kept while
/// they fit the cache. The only place that calls SDL2_mixer.
class AudioMixer : public engine::AudioSink {
public:
    static constexpr int kRate = 44100;
    /// Decoded sounds kept at most, in bytes (about three minutes of stereo).
    static constexpr std::size_t kCacheBytes = 32u << 20;

    AudioMixer() = default;
    ~AudioMixer() override;
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    /// Opens the sound device; false with SDL's reason when there is none.
    bool open(std::string& error);
    /// Stops every sound and closes the device.
    void close();
    bool isOpen() const { return open_; }
    /// The device as a player would name it: "pulseaudio, 44100 Hz, 2 channels".
    std::string description() const;

    std::string startLoop(int voice, const std::string& file, float gain) override;
    void setGain(int voice, float gain) override;
    void setPaused(int voice, bool paused) override;
    void stop(int voice) override;
    std::string playOnce(const std::string& file, float gain) override;

    /// Decodes the next piece of each long sound still being decoded; once a frame, after it is
    /// shown. Adds a log line to PROBLEMS for each sound that turns out damaged, whose rest stays
    /// silent.
    void decodeAhead(std::vector<std::string>& problems);

    /// What a long sound has decoded when it starts, and what each decodeAhead() adds, in seconds
    /// of sound: a piece a frame runs many times faster than the sound plays.
    static constexpr double kFirstPieceSeconds = 1.0;
    static constexpr double kPieceSeconds = 0.25;

private:
    struct Sound {
        std::string file;
        std::vector<std::uint8_t> samples;
        Mix_Chunk* chunk = nullptr;
        // The rest of a long sound, still to be decoded into samples.
        std::unique_ptr<SoundStream> stream;
    };

    /// The sound of FILE, decoded now if it is not kept; null, with WHY, when it cannot play.
    Mix_Chunk* chunkOf(const std::string& file, std::string& why);
    /// Drops the sounds used least lately until BYTES more fit, never one that plays.
    void makeRoom(std::size_t bytes);
    void free(Sound& sound);

    bool open_ = false;
    SoundFormat format_;
    std::list<Sound> sounds_; // the one used last first
    std::size_t cachedBytes_ = 0;
    std::unordered_map<std::string, std::string> refused_; // file -> why
};

} // namespace sdlfront
