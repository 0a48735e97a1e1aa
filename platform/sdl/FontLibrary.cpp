/*
 * Loads two font faces and hands out one shared handle per face, resized in place, so asking for
 * another size also changes a pointer obtained earlier.
 */
#include "platform/sdl/FontLibrary.h"

#include <filesystem>

namespace sdlfront {
namespace {

constexpr int kOpenSize = 32;

} // namespace

// Fonts have to be closed while SDL_ttf is still running, so TTF_Quit comes last.
FontLibrary::~FontLibrary() {
    if (regular_) TTF_CloseFont(regular_);
    if (bold_) TTF_CloseFont(bold_);
    if (ttfStarted_) TTF_Quit();
}

bool FontLibrary::open(std::string& error) {
    if (!ttfStarted_) {
        if (TTF_Init() != 0) {
            error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
            return false;
        }
        ttfStarted_ = true;
    }
    const std::string regularFile = folder_ + "/Lato-Regular.ttf";
    const std::string boldFile = folder_ + "/Lato-Bold.ttf";
    // Checked before opening so that the message can name the exact file.
    for (const std::string& file : {regularFile, boldFile}) {
        if (!std::filesystem::is_regular_file(file)) {
            error = "the font " + file + " is missing; install the Debian package fonts-lato";
            return false;
        }
    }
    if (!regular_) regular_ = TTF_OpenFont(regularFile.c_str(), kOpenSize);
    if (!bold_) bold_ = TTF_OpenFont(boldFile.c_str(), kOpenSize);
    if (!regular_ || !bold_) {
        error = std::string("cannot open the Lato fonts (package fonts-lato): ") + TTF_GetError();
        return false;
    }
    regularSize_ = boldSize_ = kOpenSize;
    return true;
}

TTF_Font* FontLibrary::font(bool bold, int pixelSize) {
    TTF_Font* f = bold ? bold_ : regular_;
    int& size = bold ? boldSize_ : regularSize_;
    // The size is recorded only when the change succeeds; after a failure the next call for that
    // size tries again.
    if (f && size != pixelSize && TTF_SetFontSize(f, pixelSize) == 0) size = pixelSize;
    return f;
}

} // namespace sdlfront
