#include <cstdio>

#include "app/Commands.h"

int runScenarioCommand(const std::vector<std::string>&) {
    std::fprintf(stderr, "novela: the scenario runner is not built yet\n");
    return 2;
}
