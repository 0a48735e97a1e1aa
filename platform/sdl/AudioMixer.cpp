/*
 * Plays looping voices and one-shot effects from a cache of decoded samples. startLoop and
 * playOnce both get their sound from chunkOf, which returns a kept one or decodes the file into
 * the device's format, so open has to succeed before anything is heard. A long sound starts with
 * one piece decoded, and decodeAhead fills in the rest of the same buffer. The list sounds_ owns
 * the samples the mixer reads, while refused_ remembers files that failed so that they are not
 * tried again.
 */
#include "platform/sdl/AudioMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>


namespace sdlfront {
namespace {

// The engine's voices take the first channels; one-shot effects share the rest.
constexpr int kChannels = 16;
constexpr int kOnceGroup = 1;
// About 23 ms a buffer at 44.1 kHz: short enough that a click is heard with the press.
constexpr int kBufferFrames = 1024;

// Gains outside 0..1 are clamped; 0.3 gives 38.4 of 128, which rounds to 38.
int volumeOf(float gain) { return int(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

} // namespace

AudioMixer::~AudioMixer() { close(); }

bool AudioMixer::open(std::string& error) {
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // The device may run at another rate than the one asked for, and chunkOf hands over raw
    // samples that the mixer does not convert, so decoding has to aim at the format read back
    // here.
    Mix_QuerySpec(&rate, &format, &channels);
    format_ = SoundFormat{rate, channels, format};
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(engine::Audio::kVoices);
    Mix_GroupChannels(engine::Audio::kVoices, kChannels - 1, kOnceGroup);
    open_ = true;
    return true;
}

void AudioMixer::close() {
    if (!open_) return;
    // Channels read straight from the samples in sounds_, so they halt before those are released.
    Mix_HaltChannel(-1);
    for (Sound& s : sounds_) free(s);
    sounds_.clear();
    cachedBytes_ = 0;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

std::string AudioMixer::description() const {
    if (!open_) return "closed";
    const char* driver = SDL_GetCurrentAudioDriver();
    return std::string(driver ? driver : "?") + ", " + std::to_string(format_.rate) + " Hz, " +
           std::to_string(format_.channels) + " channels";
}

Mix_Chunk* AudioMixer::chunkOf(const std::string& file, std::string& why) {
    if (!open_) return nullptr;
    if (auto it = refused_.find(file); it != refused_.end()) {
        why = it->second;
        return nullptr;
    }
    for (auto it = sounds_.begin(); it != sounds_.end(); ++it)
        if (it->file == file) {
            sounds_.splice(sounds_.begin(), sounds_, it);
            return it->chunk;
        }
    Sound sound{file, {}, nullptr, SoundStream::open(file, format_, why)};
    // No stream and an empty reason means the file is to be decoded whole, so WHY tells a failure,
    // not the pointer. Callers must pass it in empty.
    if (!why.empty()) {
        refused_.emplace(file, why);
        return nullptr;
    }
    if (sound.stream) {
        // The buffer is the whole sound's from the start, silent where nothing is decoded yet,
        // so the mixer plays it as it fills.
        sound.samples.assign(sound.stream->bytes(), 0);
        if (!sound.stream->decodeMore(sound.samples, kFirstPieceSeconds, why)) {
            refused_.emplace(file, why);
            return nullptr;
        }
        if (sound.stream->done()) sound.stream.reset();
    } else if (!SoundDecoder::decode(file, format_, sound.samples, why)) {
        refused_.emplace(file, why);
        return nullptr;
    }
    // Runs before the new sound joins the list, so the sound cannot be evicted to make room for
    // itself.
    makeRoom(sound.samples.size());
    // The chunk only points into samples, which must not reallocate from here on; moving the Sound
    // into the list keeps the vector's buffer.
    sound.chunk = Mix_QuickLoad_RAW(sound.samples.data(), Uint32(sound.samples.size()));
    if (!sound.chunk) {
        why = "cannot be mixed (" + std::string(Mix_GetError()) + ")";
        refused_.emplace(file, why);
        return nullptr;
    }
    cachedBytes_ += sound.samples.size();
    sounds_.push_front(std::move(sound));
    return sounds_.front().chunk;
}

void AudioMixer::decodeAhead(std::vector<std::string>& problems) {
    for (Sound& sound : sounds_) {
        if (!sound.stream) continue;
        std::string why;
        if (!sound.stream->decodeMore(sound.samples, kPieceSeconds, why))
            problems.push_back("Sound " + sound.file + " " + why + "; the rest of it stays silent");
        if (sound.stream->done()) sound.stream.reset();
    }
}

void AudioMixer::makeRoom(std::size_t bytes) {
    auto playing = [](const Mix_Chunk* chunk) {
        for (int c = 0; c < kChannels; ++c)
            if (Mix_Playing(c) && Mix_GetChunk(c) == chunk) return true;
        return false;
    };
    // Walks from the sound used least lately. With 30 MiB kept and 5 more wanted, dropping a 4 MiB
    // sound brings the sum to 31, under the limit of 32, and the loop ends. Playing sounds are
    // skipped, so the total can still end up above the limit.
    for (auto it = sounds_.end(); it != sounds_.begin() && cachedBytes_ + bytes > kCacheBytes;) {
        --it;
        if (playing(it->chunk)) continue;
        cachedBytes_ -= it->samples.size();
        free(*it);
        it = sounds_.erase(it);
    }
}

void AudioMixer::free(Sound& sound) {
    if (sound.chunk) Mix_FreeChunk(sound.chunk);
    sound.chunk = nullptr;
}

std::string AudioMixer::startLoop(int voice, const std::string& file, float gain) {
    std::string why;
    Mix_Chunk* chunk = chunkOf(file, why);
    if (!chunk) {
        // The voice falls silent rather than going on with its former loop.
        stop(voice);
        return why;
    }
    Mix_Volume(voice, volumeOf(gain));
    Mix_PlayChannel(voice, chunk, -1);
    return {};
}

void AudioMixer::setGain(int voice, float gain) {
    if (open_) Mix_Volume(voice, volumeOf(gain));
}

void AudioMixer::setPaused(int voice, bool paused) {
    if (!open_) return;
    if (paused) Mix_Pause(voice);
    else Mix_Resume(voice);
}

void AudioMixer::stop(int voice) {
    if (open_) Mix_HaltChannel(voice);
}

std::string AudioMixer::playOnce(const std::string& file, float gain) {
    std::string why;
    Mix_Chunk* chunk = chunkOf(file, why);
    if (!chunk) return why;
    // When every channel is busy, the effect that has played longest gives way.
    int channel = Mix_GroupAvailable(kOnceGroup);
    if (channel < 0) channel = Mix_GroupOldest(kOnceGroup);
    // The effects may all end between the two calls, leaving none to replace. Passing -1 on would
    // set the volume of every channel, the loops included.
    if (channel < 0) return {};
    Mix_Volume(channel, volumeOf(gain));
    Mix_PlayChannel(channel, chunk, 0);
    return {};
}

} // namespace sdlfront
