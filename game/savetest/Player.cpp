#include "game/savetest/Player.h"

#include <algorithm>
#include <limits>

#include "engine/i18n/Marks.h"

namespace game {
namespace {

// The stats have no bounds here, but a sum past the 32-bit range would be undefined, so it
// stops at the range's ends.
void add(std::int32_t& stat, std::int32_t var) {
    using Limits = std::numeric_limits<std::int32_t>;
    stat = std::int32_t(std::clamp<std::int64_t>(std::int64_t(stat) + var, Limits::min(), Limits::max()));
}

void show(engine::Text* label, const char* caption, std::int32_t value) {
    engine::showIfThere(label, engine::Message::words(caption) + engine::Message::number(value));
}

} // namespace

void Player::Reputation(std::int32_t var) { add(reputation, var); }
void Player::Money(std::int32_t var) { add(money, var); }
void Player::GoodActions(std::int32_t var) { add(goodActions, var); }
void Player::Rating(std::int32_t var) { add(rating, var); }
void Player::Cycle(std::int32_t var) { add(cycle, var); }

void Player::update() {
    show(reputationText, N_("Reputation: \n"), reputation);
    show(moneyText, N_("Money: \n"), money);
    show(ratingText, N_("Rating: \n"), rating);
    show(goodActionsText, N_("Good Actions: \n"), goodActions);
    show(cycleText, N_("Cycle: \n"), cycle);
}

NOVELA_REGISTER(Player)

} // namespace game
