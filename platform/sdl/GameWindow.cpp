/*
 * Ties SDL's window and renderer to the engine's input and scene. Once open has succeeded,
 * pumpEvents feeds translated input to the engine and carries out the window's own commands, and
 * present draws the scene and shows it. updateSizes keeps the pointer mapping in step with the
 * window after opening, resizing and fullscreen switches. Keys for fullscreen and screenshots only
 * set flags, which takeFullscreenKey and present consume later.
 */
#include "platform/sdl/GameWindow.h"

#include <cstring>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "platform/sdl/Screenshot.h"

namespace sdlfront {

GameWindow::~GameWindow() {
    renderer_.reset(); // its textures belong to the SDL renderer
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (window_) SDL_DestroyWindow(window_);
}

// Meant to be called once: whatever was created before a failure stays in the members for the
// destructor to release.
bool GameWindow::open(const std::string& title, bool fullscreen, std::string& error) {
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kDefaultWidth,
                               kDefaultHeight,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                   (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (!window_) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        return false;
    }
    // A window nobody sees gains nothing from the GPU, and Mesa's GL on SDL's offscreen driver
    // never finishes a frame, so every frame's drawing stayed queued (0.2 MB a frame). Its window
    // surface stays plain memory too, rather than a texture that GL would show to nobody.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool invisible = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    if (invisible) {
        // Set before the software renderer is created, because SDL reads this hint when it makes
        // the window surface.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    } else {
        sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!sdlRenderer_) {
            log_.info(std::string("Warning: no accelerated renderer (") + SDL_GetError() +
                              "), drawing in software");
            sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
    }
    if (!sdlRenderer_) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        return false;
    }
    renderer_ = Renderer::create(sdlRenderer_, log_, error);
    if (!renderer_) return false;
    // events_ starts out with sizes of 1 by 1, so pointer positions would be mapped wrongly until
    // the first resize.
    updateSizes();
    return true;
}

void GameWindow::updateSizes() {
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(sdlRenderer_, &pw, &ph);
    events_.setSizes(ww, wh, pw, ph);
}

bool GameWindow::pumpEvents(engine::Input* input) {
    bool open = true;
    SDL_Event event;
    // The queue is drained even after a quit. A resize takes effect at once, so pointer events
    // queued behind it are mapped with the new sizes.
    while (SDL_PollEvent(&event)) {
        const EventTranslator::Result r = events_.translate(event);
        switch (r.command) {
        case WindowCommand::Quit: open = false; break;
        case WindowCommand::ToggleFullscreen: fullscreenKey_ = true; break;
        case WindowCommand::Resized: updateSizes(); break;
        case WindowCommand::DeviceReset: renderer_->forgetTextures(); break;
        case WindowCommand::None: break;
        }
        // The F12 check below comes before the test for a null INPUT, so screenshots work while
        // player input is ignored.
        if (!r.input) continue;
        if (!screenshotFile_.empty() && r.input->kind == engine::InputEvent::Kind::KeyDown && r.input->key == "f12")
            screenshotArmed_ = true;
        if (input) input->queue(*r.input);
    }
    return open;
}

void GameWindow::present(engine::Engine& engine) {
    renderer_->draw(engine);
    // The pixels are read before SDL_RenderPresent, which leaves the back buffer's contents
    // undefined. Disarming first keeps a failed save from being repeated every frame.
    if (screenshotArmed_) {
        screenshotArmed_ = false;
        std::string error;
        if (saveRendererPng(sdlRenderer_, screenshotFile_, error)) log_.info("Screenshot: " + screenshotFile_);
        else log_.error(error);
    }
    SDL_RenderPresent(sdlRenderer_);
}

void GameWindow::setFullscreen(bool on) {
    if (on == fullscreen()) return;
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        log_.error(std::string("cannot switch fullscreen: ") + SDL_GetError());
    updateSizes();
}

// Asks SDL instead of keeping a flag of its own; SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit,
// so desktop fullscreen passes the test.
bool GameWindow::fullscreen() const { return SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN; }

bool GameWindow::hidden() const {
    return SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

std::string GameWindow::rendererName() const {
    SDL_RendererInfo info{};
    if (!sdlRenderer_ || SDL_GetRendererInfo(sdlRenderer_, &info) != 0) return "none";
    return info.name;
}

// Asks the renderer in use, since open may have fallen back to one created without the vsync flag.
bool GameWindow::waitsForRefresh() const {
    SDL_RendererInfo info{};
    return sdlRenderer_ && SDL_GetRendererInfo(sdlRenderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
}

} // namespace sdlfront
