#include "app/PlaySession.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/menus/ScreenChoice.h"
#include "game/settings/Settings.h"
#include "game/settings/StartingLanguage.h"
#include "platform/sdl/Screenshot.h"

namespace {

// A frame longer than this (a breakpoint, a dragged window) counts as this long, so the game
// never leaps ahead.
constexpr double kLongestFrame = 0.1;
// --frames runs take steps as fixed as the scenario runner's, so their screenshots repeat.
constexpr double kFixedFrame = 1.0 / 60;
// Without a refresh to wait for (the software renderer, a virtual display) the loop would spin a
// whole core; it rests until this much time has passed since the last frame began.
constexpr double kPacedFrame = 1.0 / 60;

double ticksPerSecond() { return double(SDL_GetPerformanceFrequency()); }

} // namespace

PlaySession::PlaySession(AppOptions options) : options_(std::move(options)) {}

PlaySession::~PlaySession() {
    if (engine_) engine_->renderPhase = nullptr;
}

std::optional<int> PlaySession::start() {
    if (!video_.start(error_)) {
        std::fprintf(stderr, "novela: %s\n", error_.c_str());
        return 2;
    }
    engine_ = std::make_unique<engine::Engine>(options_.resolvedContentDir());
    engine::Engine& engine = *engine_;
    options_.applyTo(engine);
    engine.dataFolder().ensureExists();
    log_ = std::make_unique<sdlfront::LogFile>(engine.log(), engine.dataFolder().path());
    if (options_.mute) {
        engine.log().info("Sound: off (--mute)");
    } else if (mixer_.open(error_)) {
        engine.audio().attach(&mixer_);
        engine.log().info("Sound: " + mixer_.description());
    } else {
        engine.log().info("Sound: no sound device (" + error_ + "); the game plays on silent");
    }

    engine.setCatalogFolder(AppOptions::catalogFolder(engine.contentDir()));
    const auto settings = game::readSettings(game::settingsPath(engine.dataFolder()));
    if (!settings.problem.empty()) engine.log().error(settings.problem);
    engine.setLanguage(game::startingLanguage(options_.language, settings.settings, std::getenv("LANGUAGE"),
                                              std::getenv("LANG")));
    engine.setFullscreen(settings.settings.fullscreen);
    const int index = options_.scene.empty() ? 0 : engine.sceneIndex(options_.scene);
    if (index < 0 || engine.buildList().empty()) {
        std::fprintf(stderr, "novela: %s\n",
                     engine.buildList().empty() ? ("no scenes in " + engine.contentDir() + "/build.json").c_str()
                                                : ("no scene " + options_.scene + " in the build list").c_str());
        return 2;
    }
    engine.loadSceneNow(index);

    window_ = std::make_unique<sdlfront::GameWindow>(engine.log());
    if (!window_->open("Novela", engine.fullscreen(), error_)) {
        std::fprintf(stderr, "novela: %s\n", error_.c_str());
        return 1;
    }
    if (const char* shot = std::getenv("NOVELA_TEST_SCREENSHOT"); shot && *shot) window_->setScreenshotKey(shot);
    engine.log().info("Window open: renderer " + window_->rendererName() + ", scene " + engine.sceneName(index) +
                      ", language " + std::string(engine.language().code()) +
                      (window_->fullscreen() ? ", fullscreen" : ", in a window") + ", data in " + engine.dataFolder().path() +
                      ", content from " + engine.contentDir());

    counted_ = options_.frames > 0;
    framesLeft_ = options_.frames;
    engine.renderPhase = [this] {
        window_->present(*engine_);
        if (counted_ && framesLeft_ == 1 && !options_.screenshot.empty()) {
            if (sdlfront::writeScreenshot(*engine_, options_.screenshot, error_))
                engine_->log().info("Screenshot: " + options_.screenshot);
            else
                screenshotFailed_ = true;
        }
    };
    // Counted runs go as fast as they can: they are for screenshots and measurements.
    paced_ = !counted_ && !window_->waitsForRefresh();
    last_ = SDL_GetPerformanceCounter();
    fullscreenAsked_ = engine.fullscreen();
    return std::nullopt;
}

bool PlaySession::step() {
    if (!window_->pumpEvents(&engine_->input())) return false;
    if (window_->takeFullscreenKey()) game::ScreenChoice::choose(*engine_, !engine_->fullscreen());
    frameStart_ = SDL_GetPerformanceCounter();
    const double dt = counted_ ? kFixedFrame : std::min(double(frameStart_ - last_) / ticksPerSecond(), kLongestFrame);
    last_ = frameStart_;
    engine_->frame(dt);
    std::vector<std::string> soundProblems;
    mixer_.decodeAhead(soundProblems);
    for (const std::string& problem : soundProblems) engine_->log().error(problem);
    if (engine_->quitRequested()) return false;
    // The window follows what the game asks for (the options page, F11), once each time it changes.
    if (engine_->fullscreen() != fullscreenAsked_) {
        fullscreenAsked_ = engine_->fullscreen();
        window_->setFullscreen(fullscreenAsked_);
    }
    return !(counted_ && --framesLeft_ == 0);
}

void PlaySession::rest() {
    // A minimised window has no refresh to wait for either.
    if (!paced_ && !window_->hidden()) return;
    const double spent = double(SDL_GetPerformanceCounter() - frameStart_) / ticksPerSecond();
    SDL_Delay(Uint32(std::max(1.0, (kPacedFrame - spent) * 1000)));
}

int PlaySession::finish() {
    engine_->renderPhase = nullptr;
    // The game is over: no sound goes on over its last frame (the browser keeps showing it).
    engine_->audio().attach(nullptr);
    mixer_.close();
    if (screenshotFailed_) {
        std::fprintf(stderr, "novela: %s\n", error_.c_str());
        return 1;
    }
    return 0;
}
