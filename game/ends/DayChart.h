#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace game {

/// A small bar chart of one figure over the days of a run, in its object's rectangle: one slot
/// per day from 1 to the last day, left to right, with a bar as tall as the figure against the
/// chart's top (the largest figure drawn when top is 0). A day without a figure, or with one of
/// 0 or less, has no bar. The last figure drawn is written on `valueLabel`, and with
/// `dayNumberSize` above 0 each slot's day stands under it.
class DayChart : public engine::Component {
    NOVELA_COMPONENT(DayChart)
public:
    /// A figure of the chart: the day and its value.
    struct Figure {
        std::int32_t day = 0;
        std::int32_t value = 0;
    };

    engine::Color barColor{0.953f, 0.706f, 0.247f, 1};
    /// The value a full bar stands for; 0 takes the largest value drawn.
    std::int32_t top = 0;
    engine::Text* valueLabel = nullptr;
    std::int32_t dayNumberSize = 0;
    engine::Color dayNumberColor{0.165f, 0.090f, 0.188f, 1};
    /// How many days the chart has room for (the last day of a run).
    std::int32_t days = 10;
    /// The bars, one per day, made at the first drawing; hidden for a day without a bar.
    std::vector<engine::SceneObject*> bars;

    /// Draws these figures, in any order; days outside 1 to `days` are left out.
    void draw(const std::vector<Figure>& figures);

private:
    void makeSlots();
};

} // namespace game
