/*
 * Keeps six voices, of which two carry music and four carry loops, and turns them into log lines
 * and, when a sink is attached, sink calls. A request first passes fileOf, which refuses bad or
 * missing names before any voice changes, then claims a voice through start. From there update
 * moves the music fades each frame, holds the loops while game time stands still and frees a voice
 * whose fade-out has ended. The voice table is kept with or without a sink, so attach can start
 * whatever is playing on a new one.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/audio/AudioSink.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Voices 0 and 1 are for music, 2 to 5 for loops.
constexpr int kFirstLoopVoice = Audio::kMusicVoices;

// A volume of the options page as a gain: loudness is heard on a curve, so half the volume
// should sound about half as loud, which takes about a quarter of the gain.
double gainOfVolume(int volume) {
    // Volume 50 gives 0.25; 150 counts as 100.
    const double v = std::clamp(volume, 0, 100) / 100.0;
    return v * v;
}

// Names come from scene files, which may be anything: only a plain name may become a path.
bool plainName(const std::string& name) {
    // Neither '/' nor '.' passes, so "../romance" is refused and each file lies directly in
    // audio/.
    if (name.empty() || name.size() > Audio::kMaxNameLength) return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; });
}

} // namespace

Audio::Audio(Log& log, std::string contentDir) : log_(log), audioDir_(std::move(contentDir) + "/audio/") {}

void Audio::reportRefusal(const std::string& file, const std::string& why) {
    if (!why.empty() && log_.firstReport("sound " + file)) log_.error("Sound " + file + " " + why + "; it stays silent");
}

void Audio::attach(AudioSink* sink) {
    sink_ = sink;
    // No real gain is near -1, so sendGains passes on the gain of every voice in use.
    for (Voice& v : voices_) v.sent = -1;
    if (!sink_) return;
    for (int i = 0; i < kVoices; ++i) {
        const Voice& v = voices_[size_t(i)];
        if (v.name.empty()) continue;
        const std::string file = audioDir_ + v.name + ".ogg";
        reportRefusal(file, sink_->startLoop(i, file, float(gainOf(i))));
        if (v.paused) sink_->setPaused(i, true);
    }
    sendGains();
}

std::string Audio::fileOf(const std::string& name, std::string_view kind) {
    if (!plainName(name)) {
        log_.error(std::string(kind) + ": \"" + name + "\" is no sound name (lower-case letters, digits and _)");
        return {};
    }
    const std::string file = audioDir_ + name + ".ogg";
    // The disk is asked once per name and the answer kept: a missing file is logged the first time
    // and then refused silently, while a malformed name is logged each time.
    auto [it, isNew] = known_.try_emplace(name, false);
    if (isNew) {
        std::error_code ec;
        it->second = std::filesystem::is_regular_file(file, ec);
        if (!it->second) log_.error(std::string(kind) + ": there is no sound audio/" + name + ".ogg");
    }
    return it->second ? file : std::string();
}

void Audio::playMusic(const std::string& track, double fadeSeconds) {
    if (musicVoice_ >= 0 && voices_[size_t(musicVoice_)].name == track) return;
    if (fileOf(track, "music").empty()) return;
    // The rate covers the full range 0 to 1, so a track coming back at level 0.4 needs only 0.6 of
    // the fade time. A rate of 0 stands for an immediate change.
    const double rate = fadeSeconds > 0 ? 1 / fadeSeconds : 0;
    const int next = musicVoice_ == 0 ? 1 : 0;
    // The track still fading out comes back from where it is; any other cuts it short. The one
    // playing fades out from where it is.
    const bool comesBack = voices_[size_t(next)].name == track;
    if (!comesBack && !voices_[size_t(next)].name.empty()) release(next);
    if (musicVoice_ >= 0) {
        Voice& old = voices_[size_t(musicVoice_)];
        old.target = 0;
        old.rate = rate;
        if (rate == 0) release(musicVoice_);
    }
    log_.info("music: " + track);
    musicVoice_ = next;
    Voice& v = voices_[size_t(next)];
    v.target = 1;
    v.rate = rate;
    if (comesBack) {
        // With a rate of 0 update would never move the level, so it has to jump here.
        if (rate == 0) v.level = 1;
        sendGains();
        return;
    }
    // Set before start, which works out the first gain from it.
    v.level = rate == 0 ? 1 : 0;
    start(next, track);
}

void Audio::stopMusic(double fadeSeconds) {
    if (musicVoice_ < 0) return;
    Voice& v = voices_[size_t(musicVoice_)];
    log_.info("music stop: " + v.name);
    v.target = 0;
    v.rate = fadeSeconds > 0 ? 1 / fadeSeconds : 0;
    if (v.rate == 0) release(musicVoice_);
    // No track counts as playing from here on, though the voice keeps its name until update has
    // faded it to 0.
    musicVoice_ = -1;
}

const std::string& Audio::music() const {
    static const std::string none;
    return musicVoice_ >= 0 ? voices_[size_t(musicVoice_)].name : none;
}

double Audio::musicGain() const { return musicVoice_ >= 0 ? gainOf(musicVoice_) : 0; }

void Audio::setMusicLevel(double level) {
    // NaN would pass through clamp, so anything not finite counts as full level.
    musicLevel_ = std::isfinite(level) ? std::clamp(level, 0.0, 1.0) : 1;
    sendGains();
}

// One-shot effects take none of the voices kept here, so their gain is fixed as they start, and
// neither a pause nor stopLoop reaches them.
void Audio::playEffect(const std::string& name) {
    const std::string file = fileOf(name, "effect");
    if (file.empty()) return;
    log_.info("effect: " + name);
    // A silent effect is not worth a voice.
    if (sink_ && effectsVolume_ > 0) reportRefusal(file, sink_->playOnce(file, float(effectsVolume_)));
}

int Audio::loopVoiceOf(std::string_view name) const {
    // Music voices are left out, so a track of the same name does not count as a loop.
    for (int i = kFirstLoopVoice; i < kVoices; ++i)
        if (voices_[size_t(i)].name == name) return i;
    return -1;
}

bool Audio::looping(std::string_view name) const { return loopVoiceOf(name) >= 0; }

void Audio::startLoop(const std::string& name) {
    if (looping(name) || fileOf(name, "loop").empty()) return;
    int free = -1;
    for (int i = kFirstLoopVoice; i < kVoices && free < 0; ++i)
        if (voices_[size_t(i)].name.empty()) free = i;
    if (free < 0) {
        log_.error("loop: no voice left for " + name + " (" + std::to_string(kLoopVoices) + " loops play at most)");
        return;
    }
    log_.info("loop: " + name);
    Voice& v = voices_[size_t(free)];
    // Loops do not fade: their level stays 1 and the effects volume alone sets their gain.
    v.level = v.target = 1;
    v.rate = 0;
    start(free, name);
    // A phone that starts ringing while the game is paused rings once the game goes on.
    if (gameTimeStill_) {
        // Must follow start, which clears the flag. Update would not catch this loop, since it
        // pauses loops only at the moment game time stops.
        v.paused = true;
        if (sink_) sink_->setPaused(free, true);
    }
}

void Audio::stopLoop(const std::string& name) {
    const int voice = loopVoiceOf(name);
    if (voice < 0) return;
    log_.info("loop stop: " + name);
    release(voice);
}

void Audio::setVolumes(int musicVolume, int effectsVolume, bool muted) {
    // Muting only brings the gain to 0; tracks and loops keep their voices and are heard again
    // once unmuted.
    musicVolume_ = muted ? 0 : gainOfVolume(musicVolume);
    effectsVolume_ = muted ? 0 : gainOfVolume(effectsVolume);
    sendGains();
}

double Audio::effectsGain() const { return effectsVolume_; }

void Audio::update(double realSeconds, double timeScale) {
    const bool still = timeScale == 0;
    if (still != gameTimeStill_) {
        gameTimeStill_ = still;
        for (int i = kFirstLoopVoice; i < kVoices; ++i) {
            Voice& v = voices_[size_t(i)];
            if (v.name.empty() || v.paused == still) continue;
            v.paused = still;
            log_.info((still ? "loop pause: " : "loop resume: ") + v.name);
            if (sink_) sink_->setPaused(i, still);
        }
    }
    // Fades run on real time, so they go on during a pause; a negative or non-finite frame time
    // moves nothing.
    const double dt = std::isfinite(realSeconds) && realSeconds > 0 ? realSeconds : 0;
    for (int i = 0; i < kMusicVoices; ++i) {
        Voice& v = voices_[size_t(i)];
        if (v.name.empty() || v.level == v.target) continue;
        // A fade of 1.5 seconds has a rate of 0.667, so a frame of a sixtieth moves the level by
        // 0.011 and the fade takes 90 frames.
        const double step = v.rate * dt;
        v.level = v.level < v.target ? std::min(v.target, v.level + step) : std::max(v.target, v.level - step);
        // Steps of a sixtieth add up to a hair off the end; the fade is over there.
        if (std::abs(v.level - v.target) < 1e-9) v.level = v.target;
        // The target is checked too, as a track about to fade in also stands at level 0.
        if (v.level == 0 && v.target == 0) release(i);
    }
    sendGains();
}

// The caller sets level, target and rate first. A file the sink refuses still holds its voice and
// counts as playing.
void Audio::start(int voice, const std::string& name) {
    Voice& v = voices_[size_t(voice)];
    v.name = name;
    v.paused = false;
    v.sent = float(gainOf(voice));
    if (!sink_) return;
    const std::string file = audioDir_ + name + ".ogg";
    reportRefusal(file, sink_->startLoop(voice, file, v.sent));
}

void Audio::release(int voice) {
    Voice& v = voices_[size_t(voice)];
    // Clearing the name is what frees the voice, so callers log the name before they get here.
    v = Voice{};
    if (sink_) sink_->stop(voice);
}

double Audio::gainOf(int voice) const {
    const Voice& v = voices_[size_t(voice)];
    // A track at fade 0.5, lowered to 0.35, at volume 50 plays at 0.5 * 0.35 * 0.25 = 0.044.
    if (voice < kMusicVoices) return v.level * musicLevel_ * musicVolume_;
    return v.level * effectsVolume_;
}

void Audio::sendGains() {
    for (int i = 0; i < kVoices; ++i) {
        Voice& v = voices_[size_t(i)];
        if (v.name.empty()) continue;
        const auto gain = float(gainOf(i));
        // The mixer's volume has 128 steps; a change below one of them is not worth a call,
        // unless it is where the fade ends.
        if (gain == v.sent || (std::abs(gain - v.sent) < 1.0f / 256 && v.level != v.target && gain != 0)) continue;
        // Left alone when a change is skipped, so small steps add up: at 0.0028 a frame, every
        // second frame makes a call.
        v.sent = gain;
        if (sink_) sink_->setGain(i, gain);
    }
}

} // namespace engine
