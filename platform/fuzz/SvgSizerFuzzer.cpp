// libFuzzer target: any bytes as an SVG document whose root element is read and rewritten to a
// size and to a part of itself, as the picture cache does before SDL_image rasterises it. The
// sizes follow from the bytes, so the game's own pictures make good seeds as they are. A crash,
// undefined behaviour, or a rewritten document that does not declare the size it was given is a
// fault.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/sdl/SvgSizer.h"

using sdlfront::SvgSizer;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Sizes from 1 to 4096 pixels, the range a drawn picture has.
    unsigned sum = 0;
    for (std::size_t i = 0; i < size; ++i) sum = sum * 31 + data[i];
    const int width = 1 + static_cast<int>(size * 37 % 4096);
    const int height = 1 + static_cast<int>(sum % 4096);
    const std::string_view document(reinterpret_cast<const char*>(data), size);

    (void)SvgSizer::declaredSize(document);
    if (const auto sized = SvgSizer::sized(document, width, height)) {
        const auto declared = SvgSizer::declaredSize(*sized);
        if (!declared || declared->width != width || declared->height != height) __builtin_trap();
    }
    const SvgSizer::Part part{width / 4, height / 3, width / 2 + 1, height / 2 + 1};
    if (const auto cropped = SvgSizer::cropped(document, width * 2.5, height * 1.5, part)) {
        const auto declared = SvgSizer::declaredSize(*cropped);
        if (!declared || declared->width != part.width || declared->height != part.height) __builtin_trap();
    }
    return 0;
}
