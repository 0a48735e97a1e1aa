#include <cstdio>
#include <iostream>

#include "app/AppOptions.h"
#include "app/Commands.h"
#include "platform/headless/ScenarioRunner.h"

int runScenarioCommand(const std::vector<std::string>& args) {
    std::string error;
    auto options = AppOptions::parse(args, error);
    if (!options) {
        std::fprintf(stderr, "novela scenario: %s\n", error.c_str());
        return 2;
    }
    if (options->help || options->files.empty()) {
        std::fputs("usage: novela scenario [--window] [--seed N] [--data-dir DIR] [--content DIR] FILE...\n",
                   options->help ? stdout : stderr);
        return options->help ? 0 : 2;
    }
    options->applyToProcess();
    headless::ScenarioOptions scenario;
    scenario.contentDir = options->resolvedContentDir();
    scenario.seed = options->seed;
    headless::ScenarioRunner runner(std::move(scenario), std::cout);
    for (const auto& file : options->files) runner.runFile(file);
    runner.printSummary();
    return runner.failed() == 0 ? 0 : 1;
}
