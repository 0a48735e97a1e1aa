#pragma once
#include <SDL_ttf.h>

#include <string>

namespace sdlfront {

/// The game's typeface, Lato regular and bold from the Debian package fonts-lato, opened once
/// and resized on demand (label textures are cached, so resizing happens only when a label
/// is rendered anew).
class FontLibrary {
public:
    /// Where fonts-lato installs the faces.
    static constexpr const char* kLatoFolder = "/usr/share/fonts/truetype/lato";

    /// A library that will read Lato-Regular.ttf and Lato-Bold.ttf from FOLDER.
    explicit FontLibrary(std::string folder = kLatoFolder) : folder_(std::move(folder)) {}
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// Opens both faces; false with a message that names the missing file and its package.
    bool open(std::string& error);
    /// The face at a size in pixels; null before open() succeeded.
    TTF_Font* font(bool bold, int pixelSize);

private:
    std::string folder_;
    TTF_Font* regular_ = nullptr;
    TTF_Font* bold_ = nullptr;
    int regularSize_ = 0;
    int boldSize_ = 0;
    bool ttfStarted_ = false;
};

} // namespace sdlfront
