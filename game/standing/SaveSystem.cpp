#include "game/standing/SaveSystem.h"

#include <filesystem>

#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/services/Services.h"
#include "game/standing/PlayerVariables.h"
#include "save/SaveFile.h"

namespace game {

std::string SaveSystem::savePath(const engine::DataFolder& folder) { return folder.path() + "/player.data"; }

bool SaveSystem::saveFileExists(const engine::DataFolder& folder) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(savePath(folder), ec));
}

bool SaveSystem::SavePlayer(const PlayerVariables& player) {
    const engine::DataFolder& folder = player.services().dataFolder();
    engine::Log& log = player.log();
    log.info(folder.path());
    // The folder is made at start; should it have gone since, the save makes it again rather
    // than fail on something the player cannot see.
    folder.ensureExists();
    const save::SaveResult result = save::writeSaveFile(savePath(folder), PlayerData(player).record());
    if (!result.ok()) {
        log.error(result.reason());
        return false;
    }
    return true;
}

std::optional<PlayerData> SaveSystem::LoadPlayer(engine::Services& services) {
    const std::string path = savePath(services.dataFolder());
    engine::Log& log = services.log();
    const save::LoadResult result = save::readSaveFile(path);
    switch (result.status()) {
    case save::LoadResult::Status::Loaded:
        return PlayerData(*result.record());
    case save::LoadResult::Status::NotFound:
        log.error("Save file not found in " + path);
        return std::nullopt;
    case save::LoadResult::Status::Refused:
    case save::LoadResult::Status::ReadError:
        log.error(result.reason());
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace game
