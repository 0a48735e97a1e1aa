#pragma once
#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "app/AppOptions.h"
#include "engine/Engine.h"
#include "platform/sdl/AudioMixer.h"
#include "platform/sdl/GameWindow.h"
#include "platform/sdl/LogFile.h"
#include "platform/sdl/VideoSession.h"

/// One game played in a window: SDL's video, the sound device, the engine, its log file and the
/// window, and the count of a --frames run. The desktop runs its frames in a loop of its own; a browser calls
/// step() once for each frame it shows, so everything a frame needs lives here, not on a stack.
class PlaySession {
public:
    explicit PlaySession(AppOptions options);
    ~PlaySession();
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    /// Starts video, the engine, its log file and sound, loads the first scene and opens the
    /// window; on failure returns the exit status, having said why on standard error.
    std::optional<int> start();
    /// Takes the window's events and runs one frame; false once the game is over (quit, window
    /// closed, the counted frames run).
    bool step();
    /// Rests after a frame when nothing else paces the loop (no refresh to wait for).
    void rest();
    /// Silences the game and gives the exit status, once step() has returned false.
    int finish();

private:
    AppOptions options_;
    sdlfront::VideoSession video_;
    // Declared before the engine, so it outlives the scene's last sounds.
    sdlfront::AudioMixer mixer_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<sdlfront::LogFile> log_;
    std::unique_ptr<sdlfront::GameWindow> window_;
    bool counted_ = false;
    bool paced_ = false;
    int framesLeft_ = 0;
    bool screenshotFailed_ = false;
    // The fullscreen the window was last given.
    bool fullscreenAsked_ = false;
    std::string error_;
    Uint64 last_ = 0;
    Uint64 frameStart_ = 0;
};
