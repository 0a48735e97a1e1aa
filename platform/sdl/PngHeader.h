#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sdlfront {

/// The size a PNG file declares in its header, read before anything is decoded: a file of a few
/// bytes may claim 65535 x 65535 pixels, and decoding it would take 17 GB.
class PngHeader {
public:
    /// The most pixels a picture may have on a side and in all (64 MB decoded).
    static constexpr std::uint32_t kMaxSide = 8192;
    static constexpr std::uint64_t kMaxPixels = std::uint64_t(1) << 24;

    struct Size {
        std::uint32_t width = 0;
        std::uint32_t height = 0;
    };

    /// The declared size, or nothing when BYTES do not start like a PNG file.
    static std::optional<Size> read(std::string_view bytes);
    /// Why a file of BYTES may not be decoded ("is not a PNG file", "declares 65535 x 65535
    /// pixels, ..."), or nothing when it may.
    static std::optional<std::string> refusal(std::string_view bytes);
};

} // namespace sdlfront
