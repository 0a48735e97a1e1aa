#include "platform/sdl/VideoSession.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace sdlfront {
namespace {

const char* const kNoDisplay =
    "; set DISPLAY to a running X display, run it under xvfb-run, or set SDL_VIDEODRIVER=offscreen";

bool set(const char* variable) {
    const char* v = SDL_getenv(variable);
    return v && *v;
}

// SDL falls back on its offscreen driver when it finds no display; the player would get a game
// nobody can see. Only a driver asked for by name may be one without a screen.
bool invisible(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

} // namespace

VideoSession::~VideoSession() {
    if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool VideoSession::start(std::string& error) {
    if (started_) return true;
    // A click that gives the window focus is also a click on the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    const bool driverAsked = set("SDL_VIDEODRIVER");
#if defined(__linux__) && !defined(__ANDROID__)
    // Probing for a display that is not there makes the Wayland library print its own complaint.
    if (!driverAsked && !set("DISPLAY") && !set("WAYLAND_DISPLAY")) {
        error = std::string("no display to open a window on") + kNoDisplay;
        return false;
    }
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot open a window (") + SDL_GetError() + ")" + kNoDisplay;
        return false;
    }
    if (!driverAsked && invisible(SDL_GetCurrentVideoDriver())) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        error = std::string("no display to open a window on") + kNoDisplay;
        return false;
    }
    IMG_Init(IMG_INIT_PNG);
    started_ = true;
    return true;
}

} // namespace sdlfront
