#include <csignal>
#include <string>
#include <vector>

#include "app/Commands.h"
#include "app/StandardOutput.h"
#include "story/StoryCommand.h"

int main(int argc, char** argv) {
#ifdef SIGXFSZ
    // Past a file size limit (ulimit -f) the system would end the game in the middle of a write,
    // leaving half a file behind; ignored, the write fails with EFBIG and is reported like any
    // other write that fails (a save, the log file, a screenshot).
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    std::vector<std::string> args(argv + 1, argv + argc);
    const std::string command = args.empty() ? "" : args.front();
    const std::vector<std::string> rest(args.empty() ? args.begin() : args.begin() + 1, args.end());
    // These commands' standard output is their report: one that was lost fails the command.
    // The browser build has no simulator (NOVELA_SIM is off there).
    if (command == "story" || command == "scenario" || (NOVELA_SIM && command == "sim")) {
        StandardOutput out;
        if (command == "story") return out.finish(runStoryCommand(rest));
        if (command == "scenario") return out.finish(runScenarioCommand(rest));
#if NOVELA_SIM
        return out.finish(runSimCommand(rest));
#endif
    }
    return runPlayCommand(args);
}
