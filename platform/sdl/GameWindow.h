#pragma once
#include <SDL.h>

#include <memory>
#include <string>
#include <utility>

#include "platform/sdl/EventTranslator.h"
#include "platform/sdl/Renderer.h"

namespace engine {
class Engine;
class Input;
class Log;
} // namespace engine

namespace sdlfront {

/// The game's window: resizable, 1280x720 to begin with, the canvas letterboxed into it, or
/// desktop fullscreen. F11 and Alt+Enter ask for the other of the two (takeFullscreenKey); the
/// caller decides and sets it. It draws with an accelerated renderer synchronised to the display,
/// or SDL's software renderer where there is none. Needs a started VideoSession.
class GameWindow {
public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

    /// A window that reports to LOG (the engine's it shows, or a log of its own).
    explicit GameWindow(engine::Log& log) : log_(log) {}
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    /// Opens the window with this title, filling the screen if FULLSCREEN; false with a reason.
    bool open(const std::string& title, bool fullscreen, std::string& error);
    /// Handles every pending SDL event, queueing player input on INPUT (null: input is ignored,
    /// as when a scenario drives the engine). False once the player closed the window.
    bool pumpEvents(engine::Input* input);
    /// Draws the engine's scene and shows it.
    void present(engine::Engine& engine);
    /// Fills the screen (desktop fullscreen) or goes back to a window; a failure is a log line.
    void setFullscreen(bool on);
    /// Whether the window fills the screen.
    bool fullscreen() const;
    /// Whether F11 or Alt+Enter was pressed since the last call.
    bool takeFullscreenKey() { return std::exchange(fullscreenKey_, false); }
    /// Whether the window is minimised or hidden (nothing to show, no vsync to wait on).
    bool hidden() const;
    /// From now on F12 writes the next shown frame to PNGFILE (the end-to-end test uses it).
    void setScreenshotKey(std::string pngFile) { screenshotFile_ = std::move(pngFile); }
    /// The name of the SDL renderer in use ("opengl", "software", ...).
    std::string rendererName() const;
    /// Whether presenting waits for the display's refresh; when it does not, the caller paces
    /// the frames itself.
    bool waitsForRefresh() const;

private:
    void updateSizes();

    engine::Log& log_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    EventTranslator events_;
    std::string screenshotFile_;
    bool screenshotArmed_ = false;
    bool fullscreenKey_ = false;
};

} // namespace sdlfront
