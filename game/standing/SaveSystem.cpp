#include "game/standing/SaveSystem.h"

#include <filesystem>

#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/core/WholeFile.h"
#include "engine/services/Services.h"
#include "game/standing/ModeFile.h"
#include "game/standing/PlayerVariables.h"
#include "save/SaveFile.h"

namespace game {
namespace {

/// The mode file as it is before a save replaces it, so that a save whose stats then fail can
/// put it back; nothing when there is none that can be read.
std::optional<std::string> modeFileBefore(const std::string& path) {
    try {
        return engine::readWholeFile(path, kMaxModeFileBytes);
    } catch (const engine::FileError&) {
        return std::nullopt;
    }
}

/// Puts the mode file back as BEFORE had it (or away, when there was none); an empty string when
/// that worked, else why not.
std::string putBack(const std::string& path, const std::optional<std::string>& before) {
    if (before) return writeModeFile(path, *before);
    std::error_code ec;
    std::filesystem::remove(path, ec);
    return ec ? ec.message() : std::string();
}

} // namespace

std::string SaveSystem::savePath(const engine::DataFolder& folder) { return folder.path() + "/player.data"; }

std::string SaveSystem::modePath(const engine::DataFolder& folder) {
    return folder.path() + "/" + std::string(kModeFileName);
}

bool SaveSystem::saveIsThere(const engine::DataFolder& folder) {
    std::error_code ec;
    return std::filesystem::exists(savePath(folder), ec);
}

bool SaveSystem::SavePlayer(const PlayerVariables& player) {
    return SaveStats(PlayerData(player), player.mode, player.services());
}

bool SaveSystem::SaveStats(const PlayerData& stats, GameMode mode, engine::Services& services) {
    const engine::DataFolder& folder = services.dataFolder();
    engine::Log& log = services.log();
    log.info(folder.path());
    // The folder is made at start; should it have gone since, the save makes it again rather
    // than fail on something the player cannot see.
    folder.ensureExists();
    // The mode goes first. Should the stats then fail, the mode file is put back as it was, so
    // the two files never tell of two different runs.
    const std::string modeFile = modePath(folder);
    const std::optional<std::string> before = modeFileBefore(modeFile);
    if (const std::string why = writeModeFile(modeFile, modeFileText(mode)); !why.empty()) {
        log.error(why);
        return false;
    }
    const save::SaveResult result = save::writeSaveFile(savePath(folder), stats.record());
    if (!result.ok()) {
        log.error(result.reason());
        if (const std::string why = putBack(modeFile, before); !why.empty())
            log.error("cannot put " + modeFile + " back as it was: " + why);
        return false;
    }
    return true;
}

std::optional<SavedRun> SaveSystem::LoadPlayer(engine::Services& services, LoadOutcome* outcome) {
    const std::string path = savePath(services.dataFolder());
    engine::Log& log = services.log();
    const save::LoadResult result = save::readSaveFile(path);
    auto answer = [outcome](LoadOutcome what) {
        if (outcome) *outcome = what;
    };
    switch (result.status()) {
    case save::LoadResult::Status::Loaded: {
        // The two files are one save: a mode file that cannot be read spoils it as a bad record would.
        const ModeRead mode = readModeFile(modePath(services.dataFolder()));
        if (mode.status == ModeRead::Status::Refused) {
            log.error(mode.problem);
            break;
        }
        answer(LoadOutcome::Loaded);
        return SavedRun{PlayerData(*result.record()), mode.mode};
    }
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
