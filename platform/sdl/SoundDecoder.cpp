/*
 * Reads Ogg Vorbis files wholly into memory and decodes them there to 16-bit samples, in two ways.
 * SoundStream::open accepts only a file that already has the mixer's rate, channels and 16-bit
 * format, and decodeMore then fills the caller's buffer piece by piece with no conversion.
 * SoundDecoder::decode takes a mono or stereo file, decodes all of it and converts it with an SDL
 * audio stream. Both go through the same callbacks over a Source, whose position moves with each
 * read and seek.
 */
#include "platform/sdl/SoundDecoder.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/core/NumberText.h"
#include "engine/core/WholeFile.h"

namespace sdlfront {
namespace {

// vorbisfile reads through callbacks; these read the file's bytes already in memory.
struct Source {
    const std::string& bytes;
    std::size_t at = 0;
};

size_t readSource(void* into, size_t size, size_t count, void* source) {
    auto& s = *static_cast<Source*>(source);
    const std::size_t wanted = size * count;
    // Never reads past the end: with 100 bytes left and 8500 items of size 1 wanted, 100 are
    // copied and 100 returned, and the next call returns 0, which vorbisfile takes as the end. The
    // subtraction cannot wrap, because seekSource keeps the position within the bytes.
    const std::size_t n = std::min(wanted, s.bytes.size() - s.at);
    std::memcpy(into, s.bytes.data() + s.at, n);
    s.at += n;
    return size ? n / size : 0;
}

int seekSource(void* source, ogg_int64_t offset, int whence) {
    auto& s = *static_cast<Source*>(source);
    const auto size = ogg_int64_t(s.bytes.size());
    const ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? ogg_int64_t(s.at) : size;
    const ogg_int64_t to = base + offset;
    // A target outside the bytes is refused and the position stays where it was; the very end is
    // allowed, since vorbisfile seeks there to learn the length.
    if (to < 0 || to > size) return -1;
    s.at = std::size_t(to);
    return 0;
}

long tellSource(void* source) { return long(static_cast<Source*>(source)->at); }

// The close callback is null because the bytes belong to a string, which frees itself.
const ov_callbacks kCallbacks{readSource, seekSource, nullptr, tellSource};

} // namespace

// The file's bytes and vorbisfile's reader over them, which keeps the address of the source: one
// allocation that never moves.
struct SoundStream::Vorbis {
    std::string bytes;
    // Holds a reference to the string above, so bytes must be declared first, and may be filled
    // later without the reference going stale.
    Source source{bytes};
    OggVorbis_File file{};
    bool opened = false;
    ~Vorbis() {
        // Only a successful open leaves something to clear. This runs before the members go, so
        // the reader is closed while its source still exists.
        if (opened) ov_clear(&file);
    }
};

SoundStream::~SoundStream() = default;

std::unique_ptr<SoundStream> SoundStream::open(const std::string& path, const SoundFormat& format, std::string& error,
                                               double maxSeconds) {
    // A null return with the error untouched means that decode() may still manage the file, as it
    // can convert what a stream cannot.
    if (format.sdlFormat != AUDIO_S16SYS) return nullptr;
    auto vorbis = std::make_unique<Vorbis>();
    try {
        vorbis->bytes = engine::readWholeFile(path, SoundDecoder::kMaxFileBytes);
    } catch (const engine::FileError& e) {
        error = e.what();
        return nullptr;
    }
    if (ov_open_callbacks(&vorbis->source, &vorbis->file, nullptr, 0, kCallbacks) != 0) return nullptr;
    vorbis->opened = true;
    const vorbis_info* info = ov_info(&vorbis->file, -1);
    const ogg_int64_t frames = ov_pcm_total(&vorbis->file, -1);
    // A length of zero or less is an empty sound or an error code, and without a length the buffer
    // could not be sized beforehand.
    if (!info || info->channels != format.channels || info->rate != format.rate || frames <= 0) return nullptr;
    if (double(frames) > maxSeconds * double(info->rate)) {
        error = "lasts longer than " + engine::numberText(maxSeconds) + " s";
        return nullptr;
    }
    std::unique_ptr<SoundStream> stream(new SoundStream);
    // Two bytes for each channel's sample: 44100 Hz stereo gives 4 bytes a frame and 176400 bytes
    // a second.
    const std::size_t frameBytes = std::size_t(info->channels) * 2;
    stream->total_ = std::size_t(frames) * frameBytes;
    stream->bytesPerSecond_ = std::size_t(info->rate) * frameBytes;
    stream->vorbis_ = std::move(vorbis);
    return stream;
}

bool SoundStream::decodeMore(std::vector<std::uint8_t>& samples, double seconds, std::string& error) {
    // The target is capped by both the sound and the buffer. At 176400 bytes a second and a total
    // of 200000, two calls for 1 second stop at 176400 and then at 200000.
    const std::size_t end = std::min(total_, std::min(samples.size(), written_ + std::size_t(seconds * double(bytesPerSecond_))));
    while (!done_ && written_ < end) {
        int section = 0;
        // One call usually returns far less than asked for, hence the loop. The last arguments ask
        // for signed 16-bit samples in the machine's byte order, which is what AUDIO_S16SYS means.
        const long n = ov_read(&vorbis_->file, reinterpret_cast<char*>(samples.data() + written_), int(end - written_),
                               SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, &section);
        if (n < 0) {
            error = "is damaged (Vorbis error " + std::to_string(n) + ")";
            // Marks the stream finished, so later calls decode nothing more.
            done_ = true;
            return false;
        }
        // The data ended before the promised total; bytes past written_ keep what the caller put
        // there.
        if (n == 0) done_ = true;
        written_ += std::size_t(n);
    }
    if (written_ >= total_) done_ = true;
    return true;
}

bool SoundDecoder::decode(const std::string& path, const SoundFormat& format, std::vector<std::uint8_t>& samples,
                          std::string& error, double maxSeconds) {
    std::string bytes;
    try {
        bytes = engine::readWholeFile(path, kMaxFileBytes);
    } catch (const engine::FileError& e) {
        error = e.what();
        return false;
    }
    Source source{bytes};
    OggVorbis_File vorbis;
    if (ov_open_callbacks(&source, &vorbis, nullptr, 0, kCallbacks) != 0) {
        error = "is no Ogg Vorbis sound";
        return false;
    }
    // Made only once the open has succeeded, and declared after the bytes and the source so that
    // the reader is cleared before they go.
    const std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> closer(&vorbis, ov_clear);
    const vorbis_info* info = ov_info(&vorbis, -1);
    if (!info || info->channels < 1 || info->channels > 2 || info->rate < 8000 || info->rate > 96000) {
        error = "is no mono or stereo sound at a rate from 8000 to 96000 Hz";
        return false;
    }
    // Every sample decoded is counted against the bound, whatever the file's header claims.
    const std::size_t frameBytes = std::size_t(info->channels) * 2;
    // Mono at 22050 Hz for 180 s allows 3969000 frames, or 7938000 bytes; a sound of exactly that
    // size still passes.
    const auto maxBytes = std::size_t(maxSeconds * double(info->rate)) * frameBytes;
    std::vector<char> pcm;
    char buffer[16384];
    for (;;) {
        int section = 0;
        const long n = ov_read(&vorbis, buffer, sizeof buffer, SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, &section);
        if (n == 0) break;
        if (n < 0) {
            error = "is damaged (Vorbis error " + std::to_string(n) + ")";
            return false;
        }
        if (pcm.size() + std::size_t(n) > maxBytes) {
            error = "lasts longer than " + engine::numberText(maxSeconds) + " s";
            return false;
        }
        pcm.insert(pcm.end(), buffer, buffer + n);
    }
    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
        SDL_NewAudioStream(AUDIO_S16SYS, Uint8(info->channels), int(info->rate), format.sdlFormat,
                           Uint8(format.channels), format.rate),
        SDL_FreeAudioStream);
    // The flush tells SDL that no more input follows, so samples held back for resampling come out
    // too; without it the end of the sound could be missing.
    if (!stream || SDL_AudioStreamPut(stream.get(), pcm.data(), int(pcm.size())) != 0 ||
        SDL_AudioStreamFlush(stream.get()) != 0) {
        error = std::string("cannot be converted for the mixer (") + SDL_GetError() + ")";
        return false;
    }
    samples.resize(std::size_t(SDL_AudioStreamAvailable(stream.get())));
    const int got = SDL_AudioStreamGet(stream.get(), samples.data(), int(samples.size()));
    samples.resize(got > 0 ? std::size_t(got) : 0);
    return true;
}

} // namespace sdlfront
