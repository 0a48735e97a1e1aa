/*
 * Turns a run's mode into a line of JSON and back. Reading hands out a mode only once the
 * document's shape and its word have both passed; writing takes finished text, so the same
 * function can store a new mode or put back text read earlier.
 */
#include "game/standing/ModeFile.h"

#include <cstdint>
#include <span>

#include "engine/core/BoundedJson.h"
#include "save/AtomicFile.h"

namespace game {

ModeRead readModeFile(const std::string& path) {
    ModeRead result;
    auto refuse = [&](const std::string& why) {
        result.status = ModeRead::Status::Refused;
        result.problem = path + ": " + why;
        return result;
    };
    const engine::BoundedJson::FileRead read = engine::BoundedJson::readFile(path, kMaxModeFileBytes, 2);
    // No file is not a refusal: the result goes back with its defaults, NotFound and Clasico.
    if (read.missing) return result;
    if (!read.problem.empty()) return refuse(read.problem);
    const engine::BoundedJson::Json& doc = read.doc;
    const std::string expected = "the mode file must be {\"mode\": " + modeWords() + "}";
    // The order matters: the string check must pass before the value is read as a string below,
    // which would throw on a number.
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
