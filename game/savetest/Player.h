#pragma once
#include <cstdint>

#include "engine/i18n/Marks.h"
#include "engine/scene/Component.h"
#include "engine/ui/ShownFigure.h"
#include "engine/ui/Text.h"

namespace game {

/// The save test scene's own five stats, each with a label that shows its caption on one line
/// and its value on the next, and one operation per stat that the scene's buttons use to step
/// it. Unlike the stat block it has no bounds and no failure screens.
class Player : public engine::Component {
    NOVELA_COMPONENT(Player)
public:
    std::int32_t reputation = 0;
    std::int32_t money = 0;
    std::int32_t rating = 0;
    std::int32_t goodActions = 0;
    std::int32_t cycle = 0;

    engine::Text* reputationText = nullptr;
    engine::Text* moneyText = nullptr;
    engine::Text* ratingText = nullptr;
    engine::Text* goodActionsText = nullptr;
    engine::Text* cycleText = nullptr;

    /// Each adds `var` to the stat of its name.
    void Reputation(std::int32_t var);
    void Money(std::int32_t var);
    void GoodActions(std::int32_t var);
    void Rating(std::int32_t var);
    void Cycle(std::int32_t var);

    void update() override;

private:
    // Each caption ends with a line break, so the value stands on the label's second line.
    engine::ShownFigure reputationShown_{N_("Reputation: \n")};
    engine::ShownFigure moneyShown_{N_("Money: \n")};
    engine::ShownFigure ratingShown_{N_("Rating: \n")};
    engine::ShownFigure goodActionsShown_{N_("Good Actions: \n")};
    engine::ShownFigure cycleShown_{N_("Cycle: \n")};
};

} // namespace game
