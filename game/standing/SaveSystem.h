#pragma once
#include <optional>
#include <string>

#include "game/rules/GameMode.h"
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
    Failed, ///< a file that is not a save of ours (nor a mode file), or one the system could not read
};

/// A run as the save keeps it: the five stats in player.data, the mode in the file beside it.
struct SavedRun {
    PlayerData stats;
    GameMode mode;
};

/// Writes the run's stats to the save file in the engine's data folder, and its mode to the mode
/// file beside it, and reads them back (docs/save.md). Every failure is logged as one error line
/// and reported to the caller, so the game never tells the player a save was made or loaded
/// when it was not.
class SaveSystem {
public:
    SaveSystem() = delete;

    /// Saves the five stats and the mode of `player` in the data folder of the engine that runs
    /// it; true once the new save is whole on disk. On false the earlier save, if any, is still
    /// there unchanged.
    [[nodiscard]] static bool SavePlayer(const PlayerVariables& player);
    /// Saves these five stats (the figures a day started with, say) and MODE in the data folder
    /// of the engine behind SERVICES, with the same answer.
    [[nodiscard]] static bool SaveStats(const PlayerData& stats, GameMode mode, engine::Services& services);

    /// The run saved in the engine's data folder, or nothing: no save yet ("Save file not found
    /// in " and the path), a file that is not a save of ours (or a mode file that is not one),
    /// or one the system could not read. `outcome`, when given, says which, so that what the
    /// player is told agrees with the log. A save without a mode file (made before there were
    /// modes) plays Clásico.
    [[nodiscard]] static std::optional<SavedRun> LoadPlayer(engine::Services& services,
                                                            LoadOutcome* outcome = nullptr);

    /// Where the save file is: the data folder followed directly by "/player.data".
    static std::string savePath(const engine::DataFolder& folder);
    /// Where the mode file is, beside it.
    static std::string modePath(const engine::DataFolder& folder);
    /// Whether something stands at that path for a save to replace or a load to read; a link to
    /// nothing is no save, as for LoadPlayer.
    static bool saveIsThere(const engine::DataFolder& folder);
};

} // namespace game
