#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "app/AppOptions.h"
#include "app/Commands.h"
#include "platform/sim/SimCommand.h"
#include "platform/sim/SimOptions.h"

int runSimCommand(const std::vector<std::string>& args) {
    std::string error;
    auto options = sim::SimOptions::parse(args, error);
    if (!options) {
        std::fprintf(stderr, "novela sim: %s\n", error.c_str());
        std::fputs("try novela sim --help\n", stderr);
        return 2;
    }
    if (options->help) {
        std::cout << sim::kSimUsage;
        return 0;
    }
    // The content folder is found as for every command: --content, NOVELA_CONTENT_DIR, the
    // installed one, the source tree's.
    AppOptions where;
    where.contentDir = options->contentDir;
    return sim::runSim(*options, where.resolvedContentDir(), std::cout, std::cerr, ::isatty(STDERR_FILENO) == 1);
}
