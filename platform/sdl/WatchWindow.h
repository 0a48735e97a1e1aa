#pragma once
#include <string>

#include "engine/core/Log.h"
#include "platform/sdl/GameWindow.h"
#include "platform/sdl/VideoSession.h"

namespace engine {
class Engine;
}

namespace sdlfront {

/// A window that shows a scenario run frame by frame (`novela scenario --window`). The scenario
/// drives the game, so the player's input is ignored. A quit event ends the run: closing the
/// window, and also Ctrl-C and SIGTERM, which SDL turns into one while its video is up.
class WatchWindow {
public:
    /// Starts SDL video and opens the window; false with a reason (no display, for one).
    bool open(std::string& error);
    /// Shows the engine's current frame, waiting for the display's refresh so the run plays at
    /// its own pace; false once a quit event came, after which it shows nothing more.
    bool present(engine::Engine& engine);

private:
    VideoSession video_; // first in, last out: the window needs it
    // The window shows one engine after another (one a scenario file), so what it cannot draw
    // it says on a log of its own, the console's, and never in a run's log.
    engine::Log log_;
    GameWindow window_{log_};
    bool open_ = false;
    bool quit_ = false;
};

} // namespace sdlfront
