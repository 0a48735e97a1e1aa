#pragma once
#include <string>
#include <vector>

// The commands of `novela`; each takes the words after its name and returns the exit status.

/// Plays the game in a window (the default command).
int runPlayCommand(const std::vector<std::string>& args);
/// Runs scenario files headless.
int runScenarioCommand(const std::vector<std::string>& args);
/// Plays the game scene many times with scripted players and reports how the runs ended.
int runSimCommand(const std::vector<std::string>& args);
