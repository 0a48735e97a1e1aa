/*
 * Keeps four figures, their stored text and their labels in step, and raises a bad-state screen
 * when one of three of them is used up. A step operation changes one value and calls show, which
 * rewrites that figure and then tests reputation, money and rating. start sets the opening values
 * and writes them without that test. describe lists the fields and operations by name.
 */
#include "game/standing/VariableUpdate.h"

#include "engine/services/Services.h"
#include "engine/core/NumberText.h"
#include "engine/scene/Describe.h"
#include "engine/scene/SceneObject.h"

namespace game {
namespace {

using engine::setShownIfThere;

// Unbounded integer steps wrap around at the ends of the 32-bit range, as they would in the
// two's complement the values are kept in, instead of overflowing.
std::int32_t stepped(std::int32_t v, std::int32_t by) { return std::int32_t(std::uint32_t(v) + std::uint32_t(by)); }

// The value's text, kept in its field; the label shows the caption and the figure, which it draws
// with the player's language's marks.
template <class T> void writeFigure(T value, std::string& text, engine::Text* label, const std::string& caption) {
    // The stored text is the bare figure without the caption; the caption is joined on for the
    // label alone.
    text = engine::numberText(value);
    engine::showIfThere(label, engine::Message::words(caption) + engine::Message::number(value));
}

} // namespace

// Replaces whatever the four value fields held before. The values are set before the loop because
// write reads them. It calls write rather than show, as the opening values are all above zero and
// need no test.
void VariableUpdate::start() {
    money = 100;
    rating = 10;
    reputation = 1;
    goodActions = 0;
    for (Figure f : {Figure::GoodActions, Figure::Reputation, Figure::Money, Figure::Rating}) write(f);
    // VariableCheck swaps one screen for another but never clears all three, so a clean start has
    // to hide them here.
    setShownIfThere(badReputationScene, false);
    setShownIfThere(badRatingScene, false);
    setShownIfThere(badMoneyScene, false);
}

void VariableUpdate::AddGoodActions() {
    goodActions = stepped(goodActions, 1);
    show(Figure::GoodActions);
}

// Good actions may go below zero, 0 to -1 for example, without a screen, since VariableCheck does
// not test them.
void VariableUpdate::DecreaseGoodActions() {
    goodActions = stepped(goodActions, -1);
    show(Figure::GoodActions);
}

// Going from 0 back to 1 updates the label but leaves a raised screen up. At 2147483647 the step
// wraps to -2147483648, which counts as used up.
void VariableUpdate::AddReputation() {
    reputation = stepped(reputation, 1);
    show(Figure::Reputation);
}

// Reputation starts at 1, so a single step down already brings up its screen.
void VariableUpdate::DecreaseReputation() {
    reputation = stepped(reputation, -1);
    show(Figure::Reputation);
}

void VariableUpdate::AddMoney(float var) {
    money += var;
    show(Figure::Money);
}

// The sign of var is not tested, so a negative amount adds. From 100, taking 99.5 leaves 0.5 and
// no screen; taking 100 leaves 0 and raises one.
void VariableUpdate::DecreaseMoney(float var) {
    money -= var;
    show(Figure::Money);
}

void VariableUpdate::AddRating(float var) {
    rating += var;
    show(Figure::Rating);
}

void VariableUpdate::DecreaseRating(float var) {
    rating -= var;
    show(Figure::Rating);
}

void VariableUpdate::write(Figure figure) {
    switch (figure) {
    case Figure::GoodActions: return writeFigure(goodActions, goodActionsString, goodActionsText, kGoodActionsCaption);
    case Figure::Reputation: return writeFigure(reputation, reputationString, reputationText, kReputationCaption);
    case Figure::Money: return writeFigure(money, moneyString, moneyText, kMoneyCaption);
    case Figure::Rating: return writeFigure(rating, ratingString, ratingText, kRatingCaption);
    }
}

void VariableUpdate::show(Figure figure) {
    write(figure);
    VariableCheck();
}

// The three tests are separate ifs, and each sets all three screens, so a later one overrides an
// earlier one. With reputation 0, money -5 and rating 10, the reputation screen is set first and
// the money screen replaces it.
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

// The strings are the names the fields go by, so renaming one means changing whatever refers to it
// by that name.
void VariableUpdate::describe(engine::Describe<VariableUpdate>& d) {
    d.field("reputation", &VariableUpdate::reputation)
        .field("goodActions", &VariableUpdate::goodActions)
        .field("money", &VariableUpdate::money)
        .field("rating", &VariableUpdate::rating)
        .field("goodActionsString", &VariableUpdate::goodActionsString)
        .field("reputationString", &VariableUpdate::reputationString)
        .field("moneyString", &VariableUpdate::moneyString)
        .field("ratingString", &VariableUpdate::ratingString)
        .field("goodActionsText", &VariableUpdate::goodActionsText)
        .field("reputationText", &VariableUpdate::reputationText)
        .field("moneyText", &VariableUpdate::moneyText)
        .field("ratingText", &VariableUpdate::ratingText)
        .field("badReputationScene", &VariableUpdate::badReputationScene)
        .field("badRatingScene", &VariableUpdate::badRatingScene)
        .field("badMoneyScene", &VariableUpdate::badMoneyScene);
    d.op("AddGoodActions", &VariableUpdate::AddGoodActions)
        .op("DecreaseGoodActions", &VariableUpdate::DecreaseGoodActions)
        .op("AddReputation", &VariableUpdate::AddReputation)
        .op("DecreaseReputation", &VariableUpdate::DecreaseReputation)
        .op("AddMoney", &VariableUpdate::AddMoney)
        .op("DecreaseMoney", &VariableUpdate::DecreaseMoney)
        .op("AddRating", &VariableUpdate::AddRating)
        .op("DecreaseRating", &VariableUpdate::DecreaseRating)
        .op("VariableCheck", &VariableUpdate::VariableCheck)
        .op("RestartButton", &VariableUpdate::RestartButton);
}

NOVELA_REGISTER(VariableUpdate)

} // namespace game
