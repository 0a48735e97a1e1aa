/*
 * Steps five independent stats and shows them on their labels. The stat methods pass through one
 * shared add and change only the number; update then hands each value and its label to that stat's
 * ShownFigure, so a change appears at the next update.
 */
#include "game/savetest/Player.h"

#include <algorithm>
#include <limits>

#include "engine/scene/Describe.h"

namespace game {
namespace {

// The stats have no bounds here, but a sum past the 32-bit range would be undefined, so it
// stops at the range's ends.
void add(std::int32_t& stat, std::int32_t var) {
    using Limits = std::numeric_limits<std::int32_t>;
    // The sum is made in 64 bits, where two 32-bit values cannot overflow, and only then clamped:
    // 2147483647 plus 1 gives 2147483648, which is stored as 2147483647. A negative var lowers the
    // stat in the same way, down to -2147483648.
    stat = std::int32_t(std::clamp<std::int64_t>(std::int64_t(stat) + var, Limits::min(), Limits::max()));
}

} // namespace

void Player::Reputation(std::int32_t var) { add(reputation, var); }
void Player::Money(std::int32_t var) { add(money, var); }
void Player::GoodActions(std::int32_t var) { add(goodActions, var); }
void Player::Rating(std::int32_t var) { add(rating, var); }
void Player::Cycle(std::int32_t var) { add(cycle, var); }

void Player::update() {
    reputationShown_.show(reputationText, reputation);
    moneyShown_.show(moneyText, money);
    ratingShown_.show(ratingText, rating);
    goodActionsShown_.show(goodActionsText, goodActions);
    cycleShown_.show(cycleText, cycle);
}

void Player::describe(engine::Describe<Player>& d) {
    d.field("reputation", &Player::reputation)
        .field("money", &Player::money)
        .field("rating", &Player::rating)
        .field("goodActions", &Player::goodActions)
        .field("cycle", &Player::cycle)
        .field("reputationText", &Player::reputationText)
        .field("moneyText", &Player::moneyText)
        .field("ratingText", &Player::ratingText)
        .field("goodActionsText", &Player::goodActionsText)
        .field("cycleText", &Player::cycleText);
    d.op("Reputation", &Player::Reputation)
        .op("Money", &Player::Money)
        .op("GoodActions", &Player::GoodActions)
        .op("Rating", &Player::Rating)
        .op("Cycle", &Player::Cycle);
}

NOVELA_REGISTER(Player)

} // namespace game
