#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "game/rules/GameMode.h"

namespace game {

/// The mode file's name in the data folder: it stands beside player.data and says which mode the
/// saved run plays, so the save record itself stays as it always was (docs/save.md).
inline constexpr std::string_view kModeFileName = "player.mode.json";
/// The largest mode file read; the game writes about twenty bytes.
inline constexpr std::size_t kMaxModeFileBytes = 4 * 1024;

/// What reading the mode file gave.
struct ModeRead {
    enum class Status {
        Loaded,   // the mode is in `mode`
        NotFound, // no file: a save made before there were modes, which plays Clásico
        Refused,  // a file that is not a mode file; `problem` says why in one line
    };
    Status status = Status::NotFound;
    GameMode mode = GameMode::Clasico;
    std::string problem;
};

/// Reads the mode file at PATH strictly: a JSON object with the one key "mode", whose value is
/// a mode's word. Never throws.
ModeRead readModeFile(const std::string& path);

/// The file's text for MODE, as writeModeFile writes it.
std::string modeFileText(GameMode mode);

/// Replaces the mode file at PATH whole with TEXT (a crash mid-write leaves the old file); an
/// empty string when it was written, else one line saying why not.
std::string writeModeFile(const std::string& path, const std::string& text);

} // namespace game
