// The mixer heard through SDL's disk audio driver, which writes every mixed sample to a file:
// the ringing phone must be there, as its two tones, and silence must be silence.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <numbers>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "platform/sdl/AudioMixer.h"
#include "platform/sdl/SoundDecoder.h"

namespace {

constexpr double kRing[] = {1000, 1250}; // content/audio/src/ring.sh

class DiskAudio : public ::testing::Test {
protected:
    void SetUp() override {
        file_ = std::filesystem::temp_directory_path() / ("novela-disk-audio-" + std::to_string(getpid()) + ".raw");
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove(file_, ec);
    }

    /// What the device wrote while PLAY's sounds played for about half a second, as mono samples.
    std::vector<double> record(const std::function<void(engine::Audio&)>& play) {
        sdlfront::AudioMixer mixer;
        std::string error;
        EXPECT_TRUE(mixer.open(error)) << error;
        engine::Log log;
        engine::Audio audio(log, NOVELA_CONTENT);
        audio.attach(&mixer);
        play(audio);
        SDL_Delay(500);
        audio.attach(nullptr);
        mixer.close();
        std::ifstream in(file_, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
        std::vector<double> mono(bytes.size() / 4);
        for (size_t i = 0; i < mono.size(); ++i) {
            std::int16_t left, right;
            std::memcpy(&left, &bytes[4 * i], 2);
            std::memcpy(&right, &bytes[4 * i + 2], 2);
            mono[i] = (left + right) / 65536.0;
        }
        return mono;
    }

    std::filesystem::path file_;
};

double rms(const std::vector<double>& x) {
    double sum = 0;
    for (double v : x) sum += v * v;
    return x.empty() ? 0 : std::sqrt(sum / double(x.size()));
}

// The power at one frequency (Goertzel's recurrence over the whole signal).
double powerAt(const std::vector<double>& x, double hz) {
    const double w = 2 * std::numbers::pi * hz / sdlfront::AudioMixer::kRate;
    const double c = 2 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (double v : x) {
        const double s0 = v + c * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return s1 * s1 + s2 * s2 - c * s1 * s2;
}

TEST_F(DiskAudio, TheRingingPhoneIsHeardAsItsTwoTones) {
    const auto samples = record([](engine::Audio& audio) { audio.startLoop("ring"); });
    ASSERT_GT(samples.size(), 4410u) << "the driver wrote less than a tenth of a second";
    EXPECT_GT(rms(samples), 0.01);

    // Every 10 Hz from 100 Hz to 6 kHz: the ring's two tones, with the ±20 Hz of the ring's
    // shake around each, hold nearly all of the power.
    double near = 0, all = 0;
    for (double hz = 100; hz <= 6000; hz += 10) {
        const double p = powerAt(samples, hz);
        all += p;
        for (double tone : kRing)
            if (std::abs(hz - tone) <= 30) near += p;
    }
    EXPECT_GT(near / all, 0.9);
    for (double tone : kRing)
        EXPECT_GT(powerAt(samples, tone), 100 * powerAt(samples, tone * 1.5)) << tone << " Hz stands out";
}

TEST_F(DiskAudio, NothingPlayingAndVolumeZeroAreSilent) {
    using Play = std::function<void(engine::Audio&)>;
    const Play cases[] = {
        [](engine::Audio&) {},
        [](engine::Audio& audio) {
            audio.setVolumes(100, 0, false);
            audio.startLoop("ring");
            audio.playEffect("register");
        },
        [](engine::Audio& audio) {
            audio.setVolumes(0, 100, false);
            audio.playMusic("office", 0);
        },
    };
    for (const Play& play : cases) {
        const auto samples = record(play);
        ASSERT_GT(samples.size(), 4410u);
        EXPECT_EQ(rms(samples), 0);
    }
}

TEST(AudioMixer, ASoundThatIsNoVorbisStaysSilentWithOneLine) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto folder = std::filesystem::temp_directory_path() / ("novela-bad-sound-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder / "audio");
    std::ofstream(folder / "audio" / "noise.ogg") << "OggS but not really";
    sdlfront::AudioMixer mixer;
    std::string error;
    ASSERT_TRUE(mixer.open(error)) << error;
    engine::Log lines;
    engine::LogCapture log(lines);
    engine::Audio audio(lines, folder.string());
    audio.attach(&mixer);
    audio.playEffect("noise");
    audio.startLoop("noise");
    EXPECT_EQ(log.countStartingWith("Sound " + (folder / "audio" / "noise.ogg").string() + " is no Ogg Vorbis sound"), 1);
    audio.attach(nullptr);
    std::filesystem::remove_all(folder);
}

// The decoder's bounds, on the game's own ring (3 s, mono, 44.1 kHz).
TEST(SoundDecoder, DecodesToTheMixersFormatAndRefusesWhatPassesItsBounds) {
    const std::string ring = std::string(NOVELA_CONTENT) + "/audio/ring.ogg";
    const sdlfront::SoundFormat stereo{44100, 2, AUDIO_S16SYS};
    std::vector<std::uint8_t> samples;
    std::string error;
    ASSERT_TRUE(sdlfront::SoundDecoder::decode(ring, stereo, samples, error)) << error;
    EXPECT_EQ(samples.size(), 3u * 44100 * 4) << "three seconds, each frame two channels of 16 bits";

    struct Case {
        std::string path;
        double maxSeconds;
        std::string says;
    };
    const Case refused[] = {
        {ring, 2.5, "lasts longer than 2.5 s"},
        {NOVELA_CONTENT, 180, "is a directory, not a file"},
        {std::string(NOVELA_CONTENT) + "/build.json", 180, "is no Ogg Vorbis sound"},
    };
    for (const Case& c : refused) {
        error.clear();
        EXPECT_FALSE(sdlfront::SoundDecoder::decode(c.path, stereo, samples, error, c.maxSeconds)) << c.path;
        EXPECT_EQ(error, c.says) << c.path;
    }
}

// A theme in the mixer's own format is decoded a piece at a time: the pieces add up to what a
// whole decoding gives, a file cut short leaves the rest silent, and the header's bounds hold.
TEST(SoundStream, DecodesInPiecesWhatAWholeDecodingGives) {
    const std::string menu = std::string(NOVELA_CONTENT) + "/audio/menu.ogg";
    const sdlfront::SoundFormat stereo{44100, 2, AUDIO_S16SYS};
    std::vector<std::uint8_t> whole;
    std::string error;
    ASSERT_TRUE(sdlfront::SoundDecoder::decode(menu, stereo, whole, error)) << error;

    auto stream = sdlfront::SoundStream::open(menu, stereo, error);
    ASSERT_TRUE(stream) << error;
    ASSERT_EQ(stream->bytes(), whole.size());
    std::vector<std::uint8_t> pieces(stream->bytes(), 0);
    int calls = 0;
    while (!stream->done() && calls < 10000) {
        ASSERT_TRUE(stream->decodeMore(pieces, 0.25, error)) << error;
        ++calls;
    }
    EXPECT_GT(calls, 100) << "a quarter of a second at a time";
    EXPECT_TRUE(pieces == whole);

    // The same file cut in half: what is there decodes, the rest stays silent, nothing throws.
    const auto cut = std::filesystem::temp_directory_path() / ("novela-cut-" + std::to_string(getpid()) + ".ogg");
    {
        std::ifstream in(menu, std::ios::binary);
        std::string bytes{std::istreambuf_iterator<char>(in), {}};
        std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    }
    if (auto half = sdlfront::SoundStream::open(cut.string(), stereo, error)) {
        std::vector<std::uint8_t> partial(half->bytes(), 0);
        for (int i = 0; i < 10000 && !half->done(); ++i) half->decodeMore(partial, 1, error);
        EXPECT_TRUE(half->done());
    }
    std::filesystem::remove(cut);

    // Mono effects are not streamed (decode() converts them whole); a header longer than the bound is refused.
    error.clear();
    EXPECT_FALSE(sdlfront::SoundStream::open(std::string(NOVELA_CONTENT) + "/audio/ring.ogg", stereo, error));
    EXPECT_EQ(error, "");
    EXPECT_FALSE(sdlfront::SoundStream::open(menu, stereo, error, 10));
    EXPECT_EQ(error, "lasts longer than 10 s");
}

} // namespace
