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

void write(engine::Text* label, const std::string& caption, const std::string& text) {
    if (label) label->text = caption + text;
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
    write(goodActionsText, kGoodActionsCaption, goodActionsString);
    write(reputationText, kReputationCaption, reputationString);
    write(moneyText, kMoneyCaption, moneyString);
    write(ratingText, kRatingCaption, ratingString);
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
    write(goodActionsText, kGoodActionsCaption, goodActionsString);
    VariableCheck();
}

void VariableUpdate::showReputation() {
    reputationString = engine::numberText(reputation);
    write(reputationText, kReputationCaption, reputationString);
    VariableCheck();
}

void VariableUpdate::showMoney() {
    moneyString = engine::numberText(money);
    write(moneyText, kMoneyCaption, moneyString);
    VariableCheck();
}

void VariableUpdate::showRating() {
    ratingString = engine::numberText(rating);
    write(ratingText, kRatingCaption, ratingString);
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
