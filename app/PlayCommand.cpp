#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "app/AppOptions.h"
#include "app/Commands.h"
#include "app/StandardOutput.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "platform/sdl/AudioMixer.h"
#include "game/settings/StartingLanguage.h"
#include "platform/sdl/GameWindow.h"
#include "platform/sdl/LogFile.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/VideoSession.h"

namespace {

// A frame longer than this (a breakpoint, a dragged window) counts as this long, so the game
// never leaps ahead.
constexpr double kLongestFrame = 0.1;
// --frames runs take steps as fixed as the scenario runner's, so their screenshots repeat.
constexpr double kFixedFrame = 1.0 / 60;
// Without a refresh to wait for (the software renderer, a virtual display) the loop would spin a
// whole core; it rests until this much time has passed since the last frame began.
constexpr double kPacedFrame = 1.0 / 60;

int play(const AppOptions& options) {
    sdlfront::VideoSession video;
    std::string error;
    if (!video.start(error)) {
        std::fprintf(stderr, "novela: %s\n", error.c_str());
        return 2;
    }
    // Declared before the engine, so it outlives the scene's last sounds.
    sdlfront::AudioMixer mixer;
    engine::Engine engine(options.resolvedContentDir());
    options.applyTo(engine);
    engine.dataFolder().ensureExists();
    sdlfront::LogFile log(engine.log(), engine.dataFolder().path());
    if (options.mute) {
        engine.log().info("Sound: off (--mute)");
    } else if (mixer.open(error)) {
        engine.audio().attach(&mixer);
        engine.log().info("Sound: " + mixer.description());
    } else {
        engine.log().info("Sound: no sound device (" + error + "); the game plays on silent");
    }

    engine.setCatalogFolder(AppOptions::catalogFolder(engine.contentDir()));
    const auto settings = game::readSettings(engine.dataFolder().path() + "/" + std::string(game::kSettingsFileName));
    if (!settings.problem.empty()) engine.log().error(settings.problem);
    engine.setLanguage(game::startingLanguage(options.language, settings.settings, std::getenv("LANGUAGE"),
                                              std::getenv("LANG")));
    const int index = options.scene.empty() ? 0 : engine.sceneIndex(options.scene);
    if (index < 0 || engine.buildList().empty()) {
        std::fprintf(stderr, "novela: %s\n",
                     engine.buildList().empty() ? ("no scenes in " + engine.contentDir() + "/build.json").c_str()
                                                : ("no scene " + options.scene + " in the build list").c_str());
        return 2;
    }
    engine.loadSceneNow(index);

    sdlfront::GameWindow window(engine.log());
    if (!window.open("Novela", error)) {
        std::fprintf(stderr, "novela: %s\n", error.c_str());
        return 1;
    }
    if (const char* shot = std::getenv("NOVELA_TEST_SCREENSHOT"); shot && *shot) window.setScreenshotKey(shot);
    engine.log().info("Window open: renderer " + window.rendererName() + ", scene " + engine.sceneName(index) +
                      ", language " + std::string(engine.language().code()) + ", data in " + engine.dataFolder().path() +
                      ", content from " + engine.contentDir());

    const bool counted = options.frames > 0;
    int framesLeft = options.frames;
    bool screenshotFailed = false;
    engine.renderPhase = [&] {
        window.present(engine);
        if (counted && framesLeft == 1 && !options.screenshot.empty()) {
            if (sdlfront::writeScreenshot(engine, options.screenshot, error))
                engine.log().info("Screenshot: " + options.screenshot);
            else
                screenshotFailed = true;
        }
    };

    // Counted runs go as fast as they can: they are for screenshots and measurements.
    const bool paced = !counted && !window.waitsForRefresh();
    Uint64 last = SDL_GetPerformanceCounter();
    const double ticks = double(SDL_GetPerformanceFrequency());
    while (window.pumpEvents(&engine.input())) {
        const Uint64 now = SDL_GetPerformanceCounter();
        const double dt = counted ? kFixedFrame : std::min(double(now - last) / ticks, kLongestFrame);
        last = now;
        engine.frame(dt);
        if (engine.quitRequested()) break;
        if (counted && --framesLeft == 0) break;
        // A minimised window has no refresh to wait for either.
        if (paced || window.hidden()) {
            const double spent = double(SDL_GetPerformanceCounter() - now) / ticks;
            SDL_Delay(Uint32(std::max(1.0, (kPacedFrame - spent) * 1000)));
        }
    }
    engine.renderPhase = nullptr;
    if (screenshotFailed) {
        std::fprintf(stderr, "novela: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

} // namespace

int runPlayCommand(const std::vector<std::string>& args) {
    std::string error;
    auto options = AppOptions::parse(args, AppCommand::Play, error);
    if (!options) {
        std::fprintf(stderr, "novela: %s\n%s", error.c_str(), playUsage().c_str());
        return 2;
    }
    // The game's own standard output is only its log's echo; the help text is what was asked for.
    if (options->help) {
        StandardOutput out;
        std::cout << playUsage();
        return out.finish(0);
    }
    if (!options->files.empty()) {
        std::fprintf(stderr, "novela: unexpected %s\n%s", options->files.front().c_str(), playUsage().c_str());
        return 2;
    }
    try {
        return play(*options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "novela: %s\n", e.what());
        return 1;
    }
}
