#include "platform/sdl/LabelLimit.h"

#include <algorithm>
#include <cmath>

namespace sdlfront {

std::size_t LabelLimit::fittingBytes(std::string_view text, int pixelSize, int wrapWidth) {
    const double advance = std::max(1, pixelSize);
    const double lineHeight = advance * 1.25;
    double rowsBefore = 0; // rows of the lines already ended
    double widest = 0;     // the widest of those lines
    double width = 0;      // the line being read, unwrapped
    // A line narrower than a glyph still holds one glyph.
    const double wrap = wrapWidth > 0 ? std::max(double(wrapWidth), advance) : 0;
    auto rows = [&](double w) { return wrap > 0 ? std::max(1.0, std::ceil(w / wrap)) : 1.0; };
    auto shown = [&](double w) { return wrap > 0 ? std::min(w, wrap) : w; };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if ((c & 0xC0) == 0x80) continue; // inside a character: counted at its first byte
        const std::size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : 4;
        if (i + length > kMaxBytes) return i;
        if (c == '\n') {
            rowsBefore += rows(width);
            widest = std::max(widest, shown(width));
            width = 0;
        } else {
            width += advance;
        }
        const double allRows = rowsBefore + rows(width);
        if (allRows > kMaxRows || allRows * lineHeight * std::max({widest, shown(width), advance}) > kMaxPixels) return i;
    }
    return text.size();
}

} // namespace sdlfront
