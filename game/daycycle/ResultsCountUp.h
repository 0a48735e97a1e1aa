#pragma once
#include <string>
#include <vector>

#include "engine/i18n/Message.h"
#include "engine/scene/Component.h"
#include "game/daycycle/CountingFigure.h"

namespace game {

/// The results panel's figures count up from 0 when it opens. While they count, each figure
/// hides behind its counter; a payment, which writes a figure, ends the count at once, so the
/// press shows its result straight away. Silent: the till and the audience are the panel's own
/// sounds.
class ResultsCountUp : public engine::Component {
    NOVELA_COMPONENT(ResultsCountUp)
public:
    std::vector<CountingFigure> figures;
    /// How long the count takes, in game seconds (the pause menu holds it).
    double seconds = 0.8;

    /// What a counter shows for a figure's TARGET text (plain decimal) at a fraction T of the
    /// count, 0 to 1: the target itself at 1, and for a text that is no number.
    static engine::Message counted(const std::string& target, double t);

    void onEnable() override;
    void update() override;
    void onDisable() override;

private:
    /// Shows every figure as it stands, counters hidden.
    void finish();
    void show(double t);

    double startedAt_ = 0;
    bool counting_ = false;
    std::vector<std::string> targets_; // the figures' texts when the count began
};

} // namespace game
