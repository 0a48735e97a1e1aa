#pragma once
#include <cstdint>

#include "engine/registry/TypeInfo.h"
#include "save/StatRecord.h"

namespace game {

class PlayerVariables;

/// The five stats as the save file keeps them, taken from the live stat block when the game
/// saves and handed back to it when a save is loaded.
struct PlayerData {
    NOVELA_RECORD(PlayerData)

    std::int32_t reputation = 0;
    std::int32_t money = 0;
    std::int32_t rating = 0;
    std::int32_t goodActions = 0;
    std::int32_t cycle = 0;

    /// All five 0.
    PlayerData() = default;
    /// Copies the stats of the run.
    explicit PlayerData(const PlayerVariables& player);
    /// Takes the stats a save file held.
    explicit PlayerData(const save::StatRecord& record);

    /// The stats in the save library's terms, for writing.
    save::StatRecord record() const;
};

} // namespace game
