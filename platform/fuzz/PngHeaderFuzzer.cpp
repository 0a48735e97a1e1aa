// libFuzzer target: any bytes as the start of a PNG file, checked as the picture cache checks one
// before decoding it. A crash, undefined behaviour, or a size let through past the limits (or a
// refusal of one within them) is a fault.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/sdl/PngHeader.h"

using sdlfront::PngHeader;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto header = PngHeader::read(bytes);
    const bool refused = PngHeader::refusal(bytes).has_value();
    const bool withinLimits = header && header->width <= PngHeader::kMaxSide && header->height <= PngHeader::kMaxSide &&
                              std::uint64_t(header->width) * header->height <= PngHeader::kMaxPixels;
    if (refused == withinLimits) __builtin_trap();
    return 0;
}
