/*
 * Reads the declared size from a PNG's first 24 bytes and refuses pictures past the limits,
 * without decoding any pixels.
 */
#include "platform/sdl/PngHeader.h"

namespace sdlfront {
namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";

std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t n = 0;
    // Bytes 00 00 07 80 give 7 * 256 + 128 = 1920. The cast keeps a byte of 0x80 or more from
    // being sign-extended over the higher bits.
    for (std::size_t i = 0; i < 4; ++i) n = n << 8 | static_cast<unsigned char>(bytes[at + i]);
    return n;
}

} // namespace

std::optional<PngHeader::Size> PngHeader::read(std::string_view bytes) {
    // The signature, then the IHDR chunk first of all: its length, its name, width, height.
    if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    return Size{bigEndian(bytes, 16), bigEndian(bytes, 20)};
}

std::optional<std::string> PngHeader::refusal(std::string_view bytes) {
    const auto size = read(bytes);
    if (!size) return "is not a PNG file";
    // Both limits matter: 5000 x 5000 passes on each side but exceeds 16777216 pixels in all. The
    // product is taken in 64 bits so it cannot wrap.
    if (size->width > kMaxSide || size->height > kMaxSide || std::uint64_t(size->width) * size->height > kMaxPixels)
        return "declares " + std::to_string(size->width) + " x " + std::to_string(size->height) +
               " pixels; a picture may have at most " + std::to_string(kMaxSide) + " on a side and " +
               std::to_string(kMaxPixels) + " in all";
    return std::nullopt;
}

} // namespace sdlfront
