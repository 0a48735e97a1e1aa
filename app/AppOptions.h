#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

/// The commands that share the game's options; each option says which of them take it.
enum class AppCommand { Play, Scenario };

/// The command line of `novela` and of `novela scenario`.
struct AppOptions {
    std::string scene;      // --scene NAME: start there instead of the first scene of the build list
    std::string dataDir;    // --data-dir DIR (or NOVELA_DATA_DIR)
    std::string contentDir; // --content DIR (or NOVELA_CONTENT_DIR)
    std::optional<std::uint64_t> seed; // --seed N
    std::string language;   // --lang es|en: this run's language, whatever the settings say
    int frames = -1;        // --frames N: run N frames, then stop
    std::string screenshot; // --screenshot FILE.png: write the last frame as PNG
    bool window = false;    // scenario --window: show the run in a window
    bool mute = false;      // --mute: open no sound device
    bool help = false;
    std::vector<std::string> files; // the words that are not options

    /// Parses the words after the command; on a word the command does not take, an option given
    /// twice or a bad value returns nothing and sets `error` to one line that says why.
    static std::optional<AppOptions> parse(const std::vector<std::string>& args, AppCommand command,
                                           std::string& error);
    /// The content folder in force: --content, NOVELA_CONTENT_DIR, else the installed one beside the
    /// executable, else the source tree's.
    std::string resolvedContentDir() const;
    /// Where the compiled catalogs are for CONTENTDIR: its locale/ when it has them (an installed
    /// game), else the build tree's.
    static std::string catalogFolder(const std::string& contentDir);
    /// Applies --seed and --data-dir to an engine.
    void applyTo(engine::Engine& engine) const;
};

/// The text of `novela --help`.
const std::string& playUsage();
/// The text of `novela scenario --help`, with every command a scenario file can use.
const std::string& scenarioUsage();
