#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// The command line of `novela`, shared by its commands.
struct AppOptions {
    std::string scene;      // --scene NAME: start there instead of the first scene of the build list
    std::string dataDir;    // --data-dir DIR (or NOVELA_DATA_DIR)
    std::string contentDir; // --content DIR (or NOVELA_CONTENT_DIR)
    std::optional<std::uint64_t> seed; // --seed N
    int frames = -1;        // --frames N: run N frames, then stop
    std::string screenshot; // --screenshot FILE: write the last frame as PNG
    bool window = false;    // scenario --window: show the run in a window
    bool help = false;
    std::vector<std::string> files; // the words that are not options

    /// Parses the words after the command; on a bad word returns nothing and sets `error`.
    static std::optional<AppOptions> parse(const std::vector<std::string>& args, std::string& error);
    /// The content folder in force: --content, NOVELA_CONTENT_DIR, else the installed one beside the
    /// executable, else the source tree's.
    std::string resolvedContentDir() const;
    /// Applies --seed and --data-dir to the process.
    void applyToProcess() const;
};

/// The text of `novela --help`.
extern const char* const kUsage;
