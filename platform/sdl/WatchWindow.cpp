/*
 * Video starts before the window opens; each present then handles events before drawing, and a
 * quit event, once seen, stops later drawing.
 */
#include "platform/sdl/WatchWindow.h"

namespace sdlfront {

bool WatchWindow::open(std::string& error) {
    open_ = video_.start(error) && window_.open("Novela - scenario", false, error);
    return open_;
}

bool WatchWindow::present(engine::Engine& engine) {
    if (!open_ || quit_) return !quit_;
    if (!window_.pumpEvents(nullptr)) {
        quit_ = true;
        return false;
    }
    window_.present(engine);
    return true;
}

} // namespace sdlfront
