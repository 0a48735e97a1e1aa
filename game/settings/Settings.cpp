/*
 * Reads, checks and writes the player's settings as a small JSON file. readSettings passes every
 * key through readInto, and the first wrong one discards the whole file in favour of the defaults.
 * settingsText produces the same keys that readInto accepts, so the two must change together.
 * changeSettings joins both directions: it reads the file, lets the caller alter the result and
 * writes it all back.
 */
#include "game/settings/Settings.h"

#include <cstdint>
#include <filesystem>
#include <span>

#include "engine/core/BoundedJson.h"
#include "engine/core/DataFolder.h"
#include "engine/core/WholeFile.h"
#include "engine/i18n/Language.h"
#include "save/AtomicFile.h"

namespace game {
namespace {

using Json = engine::BoundedJson::Json;

// Each key's check and store; a wrong value names the key and what it should be.
std::string readInto(Settings& s, const std::string& key, const Json& value) {
    auto volume = [&](int& into) -> std::string {
        // Only whole numbers pass: 80 is accepted, while 80.0 is refused even though its value is
        // whole.
        if (!value.is_number_integer()) return key + " must be a whole number from 0 to 100";
        const auto v = value.get<std::int64_t>();
        // The range is checked on the 64-bit value, so a huge number is refused before the
        // narrowing to int could change it.
        if (v < 0 || v > 100) return key + " must be a whole number from 0 to 100";
        into = int(v);
        return {};
    };
    auto flag = [&](bool& into) -> std::string {
        if (!value.is_boolean()) return key + " must be true or false";
        into = value.get<bool>();
        return {};
    };
    if (key == "language") {
        if (!value.is_string() || !engine::findLanguage(value.get<std::string>())) {
            std::string codes;
            // Builds the list of choices for the message: commas between the codes and "or" before
            // the last, as in "es" or "en".
            for (const auto& info : engine::kLanguages)
                codes += (codes.empty() ? "\"" : &info == &engine::kLanguages.back() ? " or \"" : ", \"") + std::string(info.code) + "\"";
            return "language must be " + codes;
        }
        s.language = value.get<std::string>();
        return {};
    }
    if (key == "musicVolume") return volume(s.musicVolume);
    if (key == "effectsVolume") return volume(s.effectsVolume);
    if (key == "muted") return flag(s.muted);
    if (key == "fullscreen") return flag(s.fullscreen);
    // A key with no branch above makes readSettings refuse the whole file, so a new setting needs
    // its branch here before settingsText starts writing it.
    return "unknown key \"" + key + "\"";
}

} // namespace

SettingsRead readSettings(const std::string& path) {
    SettingsRead result;
    auto refuse = [&](const std::string& why) {
        // Keys read before the bad one have already been stored in result, so they are wiped here.
        result.settings = Settings{};
        result.problem = path + ": " + why + "; using the default settings";
        return result;
    };
    const engine::BoundedJson::FileRead read = engine::BoundedJson::readFile(path, kMaxSettingsBytes, 4);
    // No file yet is the first start, not a fault.
    if (read.missing) return result;
    if (!read.problem.empty()) return refuse(read.problem);
    const Json& doc = read.doc;
    if (!doc.is_object()) return refuse("the settings must be a JSON object");
    // A key the file lacks keeps its default, so a file holding only "muted" is valid.
    for (const auto& [key, value] : doc.items())
        if (auto why = readInto(result.settings, key, value); !why.empty()) return refuse(why);
    return result;
}

std::string settingsText(const Settings& s) {
    Json doc = Json::object();
    // A language not chosen yet is left out, and reading the file back leaves it unset.
    if (!s.language.empty()) doc["language"] = s.language;
    doc["musicVolume"] = s.musicVolume;
    doc["effectsVolume"] = s.effectsVolume;
    doc["muted"] = s.muted;
    doc["fullscreen"] = s.fullscreen;
    return doc.dump(2) + "\n";
}

std::string writeSettings(const std::string& path, const Settings& settings) {
    const std::string text = settingsText(settings);
    const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    const auto written = save::writeFileAtomically(path, bytes);
    return written.ok() ? std::string() : written.reason();
}

std::string settingsPath(const engine::DataFolder& folder) {
    return folder.path() + "/" + std::string(kSettingsFileName);
}

std::string changeSettings(const engine::DataFolder& folder, const std::function<void(Settings&)>& change) {
    const std::string path = settingsPath(folder);
    // The read problem is dropped here, so a caller that wants to report it must call readSettings
    // itself.
    Settings settings = readSettings(path).settings;
    change(settings);
    // The folder may not exist on a first start, and the file needs it in place before it is
    // written.
    folder.ensureExists();
    const std::string why = writeSettings(path, settings);
    return why.empty() ? why : "Settings not saved: " + why;
}

} // namespace game
