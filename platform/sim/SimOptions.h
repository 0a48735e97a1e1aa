#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/rules/GameMode.h"

namespace sim {

/// The command line of `novela sim`.
struct SimOptions {
    int runs = 0;                         // --runs N, per strategy
    std::vector<std::string> strategies;  // --strategy NAME, or every one of the mode's for "all"
    game::GameMode mode = game::GameMode::Clasico; // --mode WORD
    std::uint64_t seed = 1;               // --seed S
    int jobs = 1;                         // --jobs J
    std::string chart;                    // --chart FILE.png or FILE.svg
    std::string csv;                      // --csv FILE
    std::string contentDir;               // --content DIR
    bool help = false;

    /// The largest --runs and --jobs taken. Every run's result is kept until the report (about
    /// 200 bytes each, four strategies with `all`), and a million runs take most of an hour on
    /// one core; more jobs than this are more processes than any machine has cores for.
    static constexpr int kMaxRuns = 1'000'000;
    static constexpr int kMaxJobs = 256;

    /// Parses the words after `sim`; on a bad word returns nothing and sets `error` to one line
    /// that names the option and says what it takes.
    static std::optional<SimOptions> parse(const std::vector<std::string>& args, std::string& error);
};

/// The usage text of `novela sim`.
extern const char* const kSimUsage;

} // namespace sim
