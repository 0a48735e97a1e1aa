#pragma once
#include <string>

namespace headless {

/// An empty data folder for one scenario file: made inside `parent` (the system's temporary
/// folder when empty) for the file's engine, removed with all it holds when it goes. So a
/// scenario never finds a player's save, nor one left by another file.
class ScenarioDataFolder {
public:
    /// Throws engine::Error when the folder cannot be made.
    explicit ScenarioDataFolder(const std::string& parent);
    ~ScenarioDataFolder();
    ScenarioDataFolder(const ScenarioDataFolder&) = delete;
    ScenarioDataFolder& operator=(const ScenarioDataFolder&) = delete;

    const std::string& path() const { return path_; }
    /// The path of `name` inside the folder; a name that is not one plain file name (empty,
    /// with a '/', "." or "..") throws engine::Error, so a scenario cannot write elsewhere.
    std::string entry(const std::string& name) const;

private:
    std::string path_;
};

} // namespace headless
