#include <string>
#include <vector>

#include "app/Commands.h"
#include "app/StandardOutput.h"
#include "story/StoryCommand.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const std::string command = args.empty() ? "" : args.front();
    const std::vector<std::string> rest(args.empty() ? args.begin() : args.begin() + 1, args.end());
    // These commands' standard output is their report: one that was lost fails the command.
    if (command == "story" || command == "scenario" || command == "sim") {
        StandardOutput out;
        if (command == "story") return out.finish(runStoryCommand(rest));
        if (command == "scenario") return out.finish(runScenarioCommand(rest));
        return out.finish(runSimCommand(rest));
    }
    return runPlayCommand(args);
}
