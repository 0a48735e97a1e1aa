/*
 * Picks the command by the first word: story and scenario receive the words after it, anything
 * else goes whole to the play command.
 */
#include <string>
#include <vector>

#include "app/Commands.h"
#include "story/StoryCommand.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const std::string command = args.empty() ? "" : args.front();
    const std::vector<std::string> rest(args.empty() ? args.begin() : args.begin() + 1, args.end());
    if (command == "story") return runStoryCommand(rest);
    if (command == "scenario") return runScenarioCommand(rest);
    return runPlayCommand(args);
}
