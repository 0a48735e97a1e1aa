#pragma once
#include <cstdint>
#include <string>

#include "engine/i18n/Marks.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace game {

/// A stand-alone stat panel with its own reputation, good actions, money and rating, apart from
/// the run's stat block: each value on a label after a fixed caption, one operation per step for
/// the scene's buttons, and a bad-state screen once reputation, money or rating is used up.
/// Nothing is bounded, and money and rating are 32-bit floats.
class VariableUpdate : public engine::Component {
    NOVELA_COMPONENT(VariableUpdate)
public:
    static inline const std::string kGoodActionsCaption = N_("Current good actions: ");
    static inline const std::string kReputationCaption = N_("Current reputation: ");
    static inline const std::string kMoneyCaption = N_("Current money: ");
    static inline const std::string kRatingCaption = N_("Current rating: ");

    std::int32_t reputation = 1;
    std::int32_t goodActions = 0;
    float money = 100;
    float rating = 10;
    std::string goodActionsString;
    std::string reputationString;
    std::string moneyString;
    std::string ratingString;
    engine::Text* goodActionsText = nullptr;
    engine::Text* reputationText = nullptr;
    engine::Text* moneyText = nullptr;
    engine::Text* ratingText = nullptr;
    engine::SceneObject* badReputationScene = nullptr;
    engine::SceneObject* badRatingScene = nullptr;
    engine::SceneObject* badMoneyScene = nullptr;

    void AddGoodActions();
    void DecreaseGoodActions();
    void AddReputation();
    void DecreaseReputation();
    void AddMoney(float var);
    void DecreaseMoney(float var);
    void AddRating(float var);
    void DecreaseRating(float var);
    /// Shows the screen of a used-up value; when several are used up the last test wins (rating
    /// before money before reputation). With none used up nothing is hidden: a screen stays.
    void VariableCheck();
    /// Loads this scene again, which starts every value afresh.
    void RestartButton();

    /// Start values, the four labels, and no bad-state screen.
    void start() override;

private:
    /// The four values on show, each with its text field, its label and its caption.
    enum class Figure { GoodActions, Reputation, Money, Rating };
    /// Makes FIGURE's text, keeps it in its text field and shows caption and figure on its label.
    void write(Figure figure);
    /// Writes FIGURE after a step changed it, then runs VariableCheck.
    void show(Figure figure);
};

} // namespace game
