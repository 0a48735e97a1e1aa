#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class DataFolder;
}

namespace game {

/// What the player chooses on the options page, kept between runs in one small file in the data
/// folder. Every value has a default, so a missing or broken file still gives a playable game.
struct Settings {
    /// "es" or "en"; empty until the player (or the first start, from the system) has chosen.
    std::string language;
    /// 0 (silent) to 100.
    int musicVolume = 80;
    /// 0 (silent) to 100.
    int effectsVolume = 80;
    /// Silences everything without forgetting the two volumes.
    bool muted = false;
    bool fullscreen = false;

    bool operator==(const Settings&) const = default;
};

/// The settings file's name inside the data folder.
inline constexpr std::string_view kSettingsFileName = "settings.json";
/// The largest settings file read; the game writes about a hundred bytes.
inline constexpr std::size_t kMaxSettingsBytes = 64 * 1024;

/// What reading the settings file gave: the settings in force, and when the file was there but
/// could not be used, one line saying why (the settings are then the defaults, all of them, so a
/// half-read file never mixes with them). A missing file is no problem: the first start has none.
struct SettingsRead {
    Settings settings;
    std::string problem;
};

/// Reads the settings file at PATH strictly: a JSON object with only the keys of Settings, each of
/// its type and range. Never throws.
SettingsRead readSettings(const std::string& path);

/// The file's text for SETTINGS, as writeSettings writes it.
std::string settingsText(const Settings& settings);

/// Replaces the settings file at PATH whole (a crash mid-write leaves the old file); an empty
/// string when it was written, else one line saying why not.
std::string writeSettings(const std::string& path, const Settings& settings);

/// Where the settings file of FOLDER is.
std::string settingsPath(const engine::DataFolder& folder);

/// Reads the settings file of FOLDER again, lets CHANGE alter it and writes it back whole: each
/// place that keeps one choice (a language, the volumes, the window) keeps every other as the file
/// has it. A file that cannot be read gives the defaults, which are then written. An empty string
/// when it was written, else one line, "Settings not saved: " and why.
std::string changeSettings(const engine::DataFolder& folder, const std::function<void(Settings&)>& change);

} // namespace game
