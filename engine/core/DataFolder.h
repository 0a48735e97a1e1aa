#pragma once
#include <string>

namespace engine {

/// The folder where the game keeps what it writes (the save file, the log).
/// Default: $XDG_DATA_HOME/novela, else ~/.local/share/novela. NOVELA_DATA_DIR or an explicit
/// override (the --data-dir option) replaces it.
class DataFolder {
public:
    /// The folder in force, without a trailing separator.
    static std::string path();
    /// Replaces the folder for the rest of the process (an empty path restores the default).
    static void override(std::string folder);
    /// Creates the folder if it does not exist; false when that fails.
    static bool ensureExists();
    /// The default folder, ignoring any override.
    static std::string defaultPath();
};

} // namespace engine
