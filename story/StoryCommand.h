#pragma once

#include <string>
#include <vector>

/// Runs `novela story FILE.json [--choose LIST|mod] [--seed N]` with the arguments after "story":
/// plays the story and prints its transcript. Returns the exit status (2 for a file it cannot play).
int runStoryCommand(const std::vector<std::string>& args);
