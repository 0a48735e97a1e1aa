#include "game/standing/VariableUpdate.h"

#include "engine/services/Services.h"
#include "engine/core/NumberText.h"
#include "engine/scene/SceneObject.h"

namespace game {
namespace {

using engine::setShownIfThere;

// Unbounded integer steps wrap around at the ends of the 32-bit range, as they would in the
// two's complement the values are kept in, instead of overflowing.
std::int32_t stepped(std::int32_t v, std::int32_t by) { return std::int32_t(std::uint32_t(v) + std::uint32_t(by)); }

// The caption and the figure, which the label draws with the player's language's marks.
template <class T> void write(engine::Text* label, const std::string& caption, T value) {
    engine::showIfThere(label, engine::Message::words(caption) + engine::Message::number(value));
}

} // namespace

void VariableUpdate::start() {
    money = 100;
    rating = 10;
    reputation = 1;
    goodActions = 0;
    goodActionsString = engine::numberText(goodActions);
    reputationString = engine::numberText(reputation);
    moneyString = engine::numberText(money);
    ratingString = engine::numberText(rating);
    write(goodActionsText, kGoodActionsCaption, goodActions);
    write(reputationText, kReputationCaption, reputation);
    write(moneyText, kMoneyCaption, money);
    write(ratingText, kRatingCaption, rating);
    setShownIfThere(badReputationScene, false);
    setShownIfThere(badRatingScene, false);
    setShownIfThere(badMoneyScene, false);
}

void VariableUpdate::AddGoodActions() {
    goodActions = stepped(goodActions, 1);
    showGoodActions();
}

void VariableUpdate::DecreaseGoodActions() {
    goodActions = stepped(goodActions, -1);
    showGoodActions();
}

void VariableUpdate::AddReputation() {
    reputation = stepped(reputation, 1);
    showReputation();
}

void VariableUpdate::DecreaseReputation() {
    reputation = stepped(reputation, -1);
    showReputation();
}

void VariableUpdate::AddMoney(float var) {
    money += var;
    showMoney();
}

void VariableUpdate::DecreaseMoney(float var) {
    money -= var;
    showMoney();
}

void VariableUpdate::AddRating(float var) {
    rating += var;
    showRating();
}

void VariableUpdate::DecreaseRating(float var) {
    rating -= var;
    showRating();
}

void VariableUpdate::showGoodActions() {
    goodActionsString = engine::numberText(goodActions);
    write(goodActionsText, kGoodActionsCaption, goodActions);
    VariableCheck();
}

void VariableUpdate::showReputation() {
    reputationString = engine::numberText(reputation);
    write(reputationText, kReputationCaption, reputation);
    VariableCheck();
}

void VariableUpdate::showMoney() {
    moneyString = engine::numberText(money);
    write(moneyText, kMoneyCaption, money);
    VariableCheck();
}

void VariableUpdate::showRating() {
    ratingString = engine::numberText(rating);
    write(ratingText, kRatingCaption, rating);
    VariableCheck();
}

void VariableUpdate::VariableCheck() {
    if (reputation <= 0) {
        setShownIfThere(badReputationScene, true);
        setShownIfThere(badRatingScene, false);
        setShownIfThere(badMoneyScene, false);
    }
    if (money <= 0) {
        setShownIfThere(badReputationScene, false);
        setShownIfThere(badRatingScene, false);
        setShownIfThere(badMoneyScene, true);
    }
    if (rating <= 0) {
        setShownIfThere(badReputationScene, false);
        setShownIfThere(badRatingScene, true);
        setShownIfThere(badMoneyScene, false);
    }
}

void VariableUpdate::RestartButton() { services().requestSceneLoad(services().activeSceneIndex()); }

NOVELA_REGISTER(VariableUpdate)

} // namespace game
