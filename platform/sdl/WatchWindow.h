#pragma once
#include <string>

#include "platform/sdl/GameWindow.h"
#include "platform/sdl/VideoSession.h"

namespace engine {
class Engine;
}

namespace sdlfront {

/// A window that shows a scenario run frame by frame (`novela scenario --window`). The scenario
/// drives the game, so the player's input is ignored; closing the window lets the run go on
/// without it.
class WatchWindow {
public:
    /// Starts SDL video and opens the window; false with a reason (no display, for one).
    bool open(std::string& error);
    /// Shows the engine's current frame, waiting for the display's refresh so the run plays at
    /// its own pace; does nothing once the window was closed.
    void present(engine::Engine& engine);
    /// Whether the player closed the window.
    bool closed() const { return closed_; }

private:
    VideoSession video_; // first in, last out: the window needs it
    GameWindow window_;
    bool open_ = false;
    bool closed_ = false;
};

} // namespace sdlfront
