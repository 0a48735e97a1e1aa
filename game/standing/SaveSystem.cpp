#include "game/standing/SaveSystem.h"

#include <filesystem>

#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/services/Services.h"
#include "game/standing/PlayerVariables.h"
#include "save/SaveFile.h"

namespace game {

std::string SaveSystem::savePath(const engine::DataFolder& folder) { return folder.path() + "/player.data"; }

bool SaveSystem::saveIsThere(const engine::DataFolder& folder) {
    std::error_code ec;
    return std::filesystem::exists(savePath(folder), ec);
}

bool SaveSystem::SavePlayer(const PlayerVariables& player) { return SaveStats(PlayerData(player), player.services()); }

bool SaveSystem::SaveStats(const PlayerData& stats, engine::Services& services) {
    const engine::DataFolder& folder = services.dataFolder();
    engine::Log& log = services.log();
    log.info(folder.path());
    // The folder is made at start; should it have gone since, the save makes it again rather
    // than fail on something the player cannot see.
    folder.ensureExists();
    const save::SaveResult result = save::writeSaveFile(savePath(folder), stats.record());
    if (!result.ok()) {
        log.error(result.reason());
        return false;
    }
    return true;
}

std::optional<PlayerData> SaveSystem::LoadPlayer(engine::Services& services, LoadOutcome* outcome) {
    const std::string path = savePath(services.dataFolder());
    engine::Log& log = services.log();
    const save::LoadResult result = save::readSaveFile(path);
    auto answer = [outcome](LoadOutcome what) {
        if (outcome) *outcome = what;
    };
    switch (result.status()) {
    case save::LoadResult::Status::Loaded:
        answer(LoadOutcome::Loaded);
        return PlayerData(*result.record());
    case save::LoadResult::Status::NotFound:
        log.error("Save file not found in " + path);
        answer(LoadOutcome::NoSave);
        return std::nullopt;
    case save::LoadResult::Status::Refused:
    case save::LoadResult::Status::ReadError:
        log.error(result.reason());
        break;
    }
    answer(LoadOutcome::Failed);
    return std::nullopt;
}

} // namespace game
