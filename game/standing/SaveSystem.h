#pragma once
#include <optional>
#include <string>

#include "game/standing/PlayerData.h"

namespace engine {
class DataFolder;
class Services;
} // namespace engine

namespace game {

class PlayerVariables;

/// What loading the save came to.
enum class LoadOutcome {
    Loaded,
    NoSave, ///< nothing at the path, or a link to nothing: "Save file not found in " and the path
    Failed, ///< a file that is not a save of ours, or one the system could not read
};

/// Writes the run's stats to the save file in the engine's data folder and reads them back
/// (docs/save.md). Every failure is logged as one error line and reported to the caller, so
/// the game never tells the player a save was made or loaded when it was not.
class SaveSystem {
public:
    SaveSystem() = delete;

    /// Saves the five stats of `player` in the data folder of the engine that runs it; true once
    /// the new save is whole on disk. On false the earlier save, if any, is still there unchanged.
    [[nodiscard]] static bool SavePlayer(const PlayerVariables& player);
    /// Saves these five stats (the figures a day started with, say) in the data folder of the
    /// engine behind SERVICES, with the same answer.
    [[nodiscard]] static bool SaveStats(const PlayerData& stats, engine::Services& services);

    /// The stats of the save file in the engine's data folder, or nothing: no save yet ("Save
    /// file not found in " and the path), a file that is not a save of ours, or one the system
    /// could not read. `outcome`, when given, says which, so that what the player is told agrees
    /// with the log.
    [[nodiscard]] static std::optional<PlayerData> LoadPlayer(engine::Services& services,
                                                              LoadOutcome* outcome = nullptr);

    /// Where the save file is: the data folder followed directly by "/player.data".
    static std::string savePath(const engine::DataFolder& folder);
    /// Whether something stands at that path for a save to replace or a load to read; a link to
    /// nothing is no save, as for LoadPlayer.
    static bool saveIsThere(const engine::DataFolder& folder);
};

} // namespace game
