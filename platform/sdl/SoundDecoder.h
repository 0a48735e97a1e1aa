#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sdlfront {

/// The sample format the mixer plays: a rate, a channel count and SDL's sample format code.
struct SoundFormat {
    int rate = 44100;
    int channels = 2;
    std::uint16_t sdlFormat = 0;
};

/// Decodes OGG Vorbis to samples in the mixer's format. A sound may come from a mod or a broken
/// download, so its size is bounded twice: the file before it is read, and the samples while they
/// are decoded, since a few bytes of Vorbis can claim hours of sound.
class SoundDecoder {
public:
    /// The largest sound file read; the game's longest track is well under a megabyte.
    static constexpr std::size_t kMaxFileBytes = 8u << 20;
    /// The longest sound decoded, in seconds at its own rate.
    static constexpr double kMaxSeconds = 180;

    /// The samples of the OGG Vorbis file at PATH converted to FORMAT; false with one line saying
    /// why ("is no Ogg Vorbis sound", "lasts longer than 180 s"), without the file's name. A sound
    /// longer than MAXSECONDS is refused as soon as the decoding passes it.
    static bool decode(const std::string& path, const SoundFormat& format, std::vector<std::uint8_t>& samples,
                       std::string& error, double maxSeconds = kMaxSeconds);
};

/// A long OGG Vorbis sound already in the mixer's format, decoded a piece at a time into a buffer
/// the whole sound's size: the start can play while the rest is still to come, so starting a
/// theme costs a second's decoding instead of the whole track's. What the header claims is
/// bounded as decode() bounds it; a file that ends early leaves the rest of the buffer silent.
class SoundStream {
public:
    ~SoundStream();
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;

    /// The stream of the file at PATH when it is Vorbis in FORMAT whose header gives its length;
    /// null otherwise (decode() then takes it whole), with ERROR set only when the file cannot be
    /// played at all.
    static std::unique_ptr<SoundStream> open(const std::string& path, const SoundFormat& format,
                                             std::string& error, double maxSeconds = SoundDecoder::kMaxSeconds);
    /// The whole sound's size in bytes, which the buffer given to decodeMore() must have.
    std::size_t bytes() const { return total_; }
    /// Decodes about SECONDS more into SAMPLES, after what is there; false with one line saying
    /// why when the file turns out damaged.
    bool decodeMore(std::vector<std::uint8_t>& samples, double seconds, std::string& error);
    /// Whether the whole sound is in the buffer (or the file ended before its header said).
    bool done() const { return done_; }

private:
    struct Vorbis;
    SoundStream() = default;

    std::unique_ptr<Vorbis> vorbis_;
    std::size_t total_ = 0;
    std::size_t written_ = 0;
    std::size_t bytesPerSecond_ = 0;
    bool done_ = false;
};

} // namespace sdlfront
