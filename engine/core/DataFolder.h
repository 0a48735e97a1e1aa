#pragma once
#include <string>

namespace engine {

/// The folder where the game keeps what it writes (the save file, the settings, the log). Every
/// front end takes it from fromEnvironment(), the one place that knows the rules; an engine
/// holds the one in force, and --data-dir or a scenario's own folder replaces it.
class DataFolder {
public:
    /// NOVELA_DATA_DIR when set, else $XDG_DATA_HOME/novela, else $HOME/.local/share/novela.
    /// As the XDG rules say, a variable that is empty or not an absolute path counts as unset.
    static DataFolder fromEnvironment();
    /// The folder at PATH, without a trailing separator.
    explicit DataFolder(std::string path);

    /// The folder, without a trailing separator.
    const std::string& path() const { return path_; }
    /// Creates the folder if it does not exist; false when that fails.
    bool ensureExists() const;

private:
    std::string path_;
};

} // namespace engine
