#include <cstdio>
#include <iostream>
#include <memory>

#include "app/AppOptions.h"
#include "app/Commands.h"
#include "platform/headless/ScenarioRunner.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/WatchWindow.h"

int runScenarioCommand(const std::vector<std::string>& args) {
    std::string error;
    auto options = AppOptions::parse(args, AppCommand::Scenario, error);
    if (!options) {
        std::fprintf(stderr, "novela scenario: %s\n", error.c_str());
        return 2;
    }
    if (options->help || options->files.empty()) {
        (options->help ? std::cout : std::cerr) << scenarioUsage();
        return options->help ? 0 : 2;
    }
    headless::ScenarioOptions scenario;
    scenario.contentDir = options->resolvedContentDir();
    scenario.seed = options->seed;
    // A run starts in Spanish whatever the machine's locale, so its files pass anywhere.
    if (!options->language.empty()) scenario.language = options->language;
    scenario.catalogFolder = AppOptions::catalogFolder(scenario.contentDir);
    // Each file gets an empty data folder of its own, inside the one named, if any.
    scenario.dataParent = options->dataDir;
    // Screenshots draw with SDL's software renderer on a surface of their own, so they need no
    // display and look the same with or without the watch window.
    scenario.screenshot = [](engine::Engine& engine, const std::string& file, int width, int height, std::string& why) {
        return sdlfront::writeScreenshot(engine, file, why, width, height);
    };
    std::unique_ptr<sdlfront::WatchWindow> watch;
    if (options->window) {
        watch = std::make_unique<sdlfront::WatchWindow>();
        if (!watch->open(error)) {
            std::fprintf(stderr, "novela scenario: %s\n", error.c_str());
            return 2;
        }
        // With SDL's video up, Ctrl-C and SIGTERM arrive as the window's quit event.
        scenario.afterFrame = [&watch](engine::Engine& engine) { return watch->present(engine); };
    }
    headless::ScenarioRunner runner(std::move(scenario), std::cout);
    // A file that cannot be read is a bad argument, not a failed expectation: it would
    // otherwise pass as a run with nothing in it.
    bool everyFileRead = true;
    for (const auto& file : options->files) {
        everyFileRead = runner.runFile(file) && everyFileRead;
        if (runner.stopped()) break;
    }
    runner.printSummary();
    if (!everyFileRead) return 2;
    return runner.failed() == 0 ? 0 : 1;
}
