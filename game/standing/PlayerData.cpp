/*
 * Carries the five stats between the live stat block and the save library's record as plain
 * copies, with no range checks, so odd figures in a save pass through unchanged.
 */
#include "game/standing/PlayerData.h"

#include "engine/scene/Describe.h"
#include "game/standing/PlayerVariables.h"

namespace game {

PlayerData::PlayerData(const PlayerVariables& player)
    : reputation(player.reputation), money(player.money), rating(player.rating), goodActions(player.goodActions),
      cycle(player.cycle) {}

PlayerData::PlayerData(const save::StatRecord& record)
    : reputation(record.reputation), money(record.money), rating(record.rating), goodActions(record.goodActions),
      cycle(record.cycle) {}

// The values are matched by position and share one type, so a swapped pair could save one stat as
// another.
save::StatRecord PlayerData::record() const { return {reputation, money, rating, goodActions, cycle}; }

void PlayerData::describe(engine::Describe<PlayerData>& d) {
    d.field("reputation", &PlayerData::reputation)
        .field("money", &PlayerData::money)
        .field("rating", &PlayerData::rating)
        .field("goodActions", &PlayerData::goodActions)
        .field("cycle", &PlayerData::cycle);
}

NOVELA_REGISTER_RECORD(PlayerData)

} // namespace game
