/*
 * Shows engine frames in a window until the player closes it, after which present returns at once.
 */
#include "platform/sdl/WatchWindow.h"

namespace sdlfront {

bool WatchWindow::open(std::string& error) {
    // Video must start first; if it fails, the window is not tried.
    open_ = video_.start(error) && window_.open("Novela - scenario", error);
    return open_;
}

void WatchWindow::present(engine::Engine& engine) {
    if (!open_ || closed_) return;
    if (!window_.pumpEvents(nullptr)) {
        closed_ = true;
        return;
    }
    window_.present(engine);
}

} // namespace sdlfront
