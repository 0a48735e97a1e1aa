#pragma once
#include <cstddef>
#include <cstdint>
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

} // namespace sdlfront
