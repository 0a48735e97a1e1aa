// The `novela story` command on its own, so the story tests do not need the whole game.
#include "story/StoryCommand.h"

int main(int argc, char** argv) { return runStoryCommand(std::vector<std::string>(argv + 1, argv + argc)); }
