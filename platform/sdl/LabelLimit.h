#pragma once
#include <cstddef>
#include <string_view>

namespace sdlfront {

/// How much of a label is rendered, so that no text a scene or a story holds can stall a frame
/// or exhaust memory. SDL_ttf's wrapping takes time that grows with the length times the number
/// of lines (10 ms for a thousand characters in 14 lines, 4 s for twenty thousand in 260), and
/// its surface grows with the glyphs' size, so the length, the lines and an estimate of the
/// surface are all bounded.
class LabelLimit {
public:
    /// The longest text rendered, in bytes; the game's longest line has about 120 characters.
    static constexpr std::size_t kMaxBytes = 1024;
    /// The most lines, as estimated below (the real count is about half).
    static constexpr double kMaxRows = 64;
    /// The largest surface a label may need, in estimated pixels (each character a square of the
    /// pixel size, each line 1.25 of it high: an overestimate, so the real surface stays smaller).
    static constexpr double kMaxPixels = 1 << 23;
    /// The largest glyphs drawn, in pixels; bigger sizes are drawn at this one.
    static constexpr int kMaxPixelSize = 1024;
    /// The widest wrapping width, in pixels; wider than any window.
    static constexpr int kMaxWrapWidth = 16384;
    /// Appended to a text that was cut.
    static constexpr std::string_view kEllipsis = "\u2026";

    /// How many bytes of TEXT fit, at PIXELSIZE and wrapped at WRAPWIDTH pixels (0: only at
    /// newlines); the whole size when all of it fits. Always a whole number of UTF-8 characters.
    static std::size_t fittingBytes(std::string_view text, int pixelSize, int wrapWidth);
};

} // namespace sdlfront
