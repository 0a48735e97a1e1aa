/*
 * Turns the run's stats into a save record and back, keeping nothing in memory between calls. Both
 * directions work on the one path built from the data folder and leave the file work to the save
 * module. Its result then decides between a value for the caller and a logged failure.
 */
#include "game/standing/SaveSystem.h"

#include <filesystem>

#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "save/SaveFile.h"

namespace game {

std::string SaveSystem::savePath() { return engine::DataFolder::path() + "/player.data"; }

bool SaveSystem::saveFileExists() {
    // The error code keeps a failed lookup from throwing, and such a failure counts as no file.
    // The link itself is examined, so a link whose target is gone still counts as present.
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(savePath(), ec));
}

bool SaveSystem::SavePlayer(const PlayerVariables& player) {
    const std::string folder = engine::DataFolder::path();
    engine::Log::info(folder);
    // The folder is made at start; should it have gone since, the save makes it again rather
    // than fail on something the player cannot see.
    engine::DataFolder::ensureExists();
    const save::SaveResult result = save::writeSaveFile(savePath(), PlayerData(player).record());
    if (!result.ok()) {
        engine::Log::error(result.reason());
        return false;
    }
    return true;
}

std::optional<PlayerData> SaveSystem::LoadPlayer() {
    const std::string path = savePath();
    const save::LoadResult result = save::readSaveFile(path);
    switch (result.status()) {
    case save::LoadResult::Status::Loaded:
        return PlayerData(*result.record());
    case save::LoadResult::Status::NotFound:
        engine::Log::error("Save file not found in " + path);
        return std::nullopt;
    case save::LoadResult::Status::Refused:
    case save::LoadResult::Status::ReadError:
        engine::Log::error(result.reason());
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace game
