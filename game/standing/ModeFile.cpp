#include "game/standing/ModeFile.h"

#include <cstdint>
#include <filesystem>
#include <span>

#include "engine/core/BoundedJson.h"
#include "engine/core/WholeFile.h"
#include "save/AtomicFile.h"

namespace game {

ModeRead readModeFile(const std::string& path) {
    ModeRead result;
    auto refuse = [&](const std::string& why) {
        result.status = ModeRead::Status::Refused;
        result.problem = path + ": " + why;
        return result;
    };
    std::string text;
    try {
        text = engine::readWholeFile(path, kMaxModeFileBytes);
    } catch (const engine::FileError& e) {
        std::error_code ec;
        if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return result;
        return refuse(e.what());
    }
    engine::BoundedJson::Json doc;
    try {
        doc = engine::BoundedJson::parse(text, 2);
    } catch (const engine::JsonError& e) {
        return refuse(e.what());
    }
    const std::string expected = "the mode file must be {\"mode\": " + modeWords() + "}";
    if (!doc.is_object() || doc.size() != 1 || !doc.contains("mode") || !doc["mode"].is_string())
        return refuse(expected);
    const auto mode = modeNamed(doc["mode"].get<std::string>());
    if (!mode) return refuse(expected);
    result.status = ModeRead::Status::Loaded;
    result.mode = *mode;
    return result;
}

std::string modeFileText(GameMode mode) {
    engine::BoundedJson::Json doc = engine::BoundedJson::Json::object();
    doc["mode"] = entryOf(mode).word;
    return doc.dump() + "\n";
}

std::string writeModeFile(const std::string& path, const std::string& text) {
    const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    const auto written = save::writeFileAtomically(path, bytes);
    return written.ok() ? std::string() : written.reason();
}

} // namespace game
