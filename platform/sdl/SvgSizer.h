#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace sdlfront {

/// Reads and rewrites the size of an SVG document's root element. SDL_image only scales an SVG
/// uniformly and rounds the result up, so a picture drawn at 267x73 would come out a pixel off
/// and be stretched by the renderer, which blurs it; giving the root element the drawn size and
/// preserveAspectRatio="none" makes nanosvg map the viewBox onto exactly that many pixels.
class SvgSizer {
public:
    struct Size {
        double width = 0;
        double height = 0;
    };

    /// A rectangle of pixels within a picture's drawn size.
    struct Part {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    /// DOCUMENT with its root element set to WIDTH x HEIGHT pixels, or nothing when the root
    /// has no viewBox (without one the size cannot be changed) or cannot be found.
    static std::optional<std::string> sized(std::string_view document, int width, int height);
    /// DOCUMENT showing only PART of itself as drawn at WHOLEWIDTH x WHOLEHEIGHT pixels, at
    /// PART's size: a picture drawn far larger than the window is rasterised only where it
    /// shows. Nothing without a viewBox.
    static std::optional<std::string> cropped(std::string_view document, double wholeWidth, double wholeHeight,
                                              const Part& part);
    /// The size the root element declares in pixels (its width and height, else its viewBox),
    /// read without rasterising; nothing when it declares none in plain pixels.
    static std::optional<Size> declaredSize(std::string_view document);
};

} // namespace sdlfront
