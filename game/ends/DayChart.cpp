/*
 * Draws a run's figures as bars made of child scene objects. The first draw lays out one hidden
 * bar per day and later draws reuse them, changing only their top edge, height and visibility. The
 * day count, colours and slot widths are therefore fixed at that first draw, while the chart's
 * height is measured again each time. Coordinates start at the top left with y growing downward,
 * so a bar's y is the empty space above it.
 */
#include "game/ends/DayChart.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/scene/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace game {
namespace {

// A bar fills this share of its day's slot, the rest is the gap between bars.
constexpr double kBarShare = 0.7;
// A chart has at most a month of days, so a bad scene cannot make it build thousands of bars.
constexpr std::int32_t kMostDays = 31;

engine::Transform placedAt(double x, double y, double width, double height) {
    engine::Transform t;
    t.isRect = true;
    t.anchorMin = t.anchorMax = {0, 0};
    t.pivot = {0, 0};
    t.position = {x, y};
    t.size = {width, height};
    return t;
}

} // namespace

// Appends to bars, so it must run only while bars is empty; a second run would add a second set of
// children.
void DayChart::makeSlots() {
    const engine::Rect area = std::as_const(object()).screenRect();
    // At least one day keeps the division below from being by zero and leaves bars non-empty, so
    // draw does not build twice: 0 days gives 1 slot, 40 gives 31.
    const std::int32_t count = std::clamp(days, 1, kMostDays);
    const double slot = area.width / count;
    for (std::int32_t day = 1; day <= count; ++day) {
        // Half the gap goes on each side of the bar. With a width of 300 and 10 days a slot is 30
        // and a bar 21, so day 2 starts at 30 + 4.5 = 34.5.
        const double x = (day - 1) * slot + slot * (1 - kBarShare) / 2;
        engine::SceneObject& bar = object().addChild("Day" + std::to_string(day));
        bar.transform() = placedAt(x, area.height, slot * kBarShare, 0);
        auto image = std::make_unique<engine::Image>();
        image->color = barColor;
        image->raycastTarget = false;
        bar.addComponent(std::move(image));
        bar.setShown(false);
        bars.push_back(&bar);
        if (dayNumberSize <= 0) continue;
        engine::SceneObject& number = object().addChild("Number" + std::to_string(day));
        number.transform() = placedAt((day - 1) * slot, area.height, slot, dayNumberSize * 1.3);
        auto label = std::make_unique<engine::Text>();
        label->show(engine::Message::number(day));
        label->fontSize = dayNumberSize;
        label->color = dayNumberColor;
        label->wrap = false;
        number.addComponent(std::move(label));
    }
}

void DayChart::draw(const std::vector<Figure>& figures) {
    if (bars.empty()) makeSlots();
    const auto onChart = [this](const Figure& f) { return f.day >= 1 && f.day <= std::int32_t(bars.size()); };
    std::int32_t highest = top;
    if (highest <= 0)
        for (const Figure& f : figures)
            if (onChart(f)) highest = std::max(highest, f.value);
    const double height = std::as_const(object()).screenRect().height;
    // Hiding every bar first clears days that an earlier call drew and this one does not mention.
    for (engine::SceneObject* bar : bars) bar->setShown(false);
    const Figure* last = nullptr;
    for (const Figure& f : figures) {
        if (!onChart(f)) continue;
        // Comes before the test for a positive value, so the label can show 0 for a latest day
        // that has no bar.
        if (!last || f.day > last->day) last = &f;
        if (f.value <= 0 || highest <= 0) continue;
        engine::SceneObject* bar = bars[std::size_t(f.day - 1)];
        // With a height of 100 and a highest of 50, a value of 20 is 40 tall at y 60; a value of
        // 80 is capped at 100.
        const double tall = height * std::min(1.0, double(f.value) / highest);
        engine::Transform& t = bar->transform();
        t.position.y = height - tall;
        t.size.y = tall;
        bar->setShown(true);
    }
    if (!valueLabel) return;
    if (last) valueLabel->show(engine::Message::number(last->value));
    else valueLabel->text.clear();
}

void DayChart::describe(engine::Describe<DayChart>& d) {
    d.field("barColor", &DayChart::barColor)
        .field("top", &DayChart::top)
        .field("valueLabel", &DayChart::valueLabel)
        .field("dayNumberSize", &DayChart::dayNumberSize)
        .field("dayNumberColor", &DayChart::dayNumberColor)
        .field("days", &DayChart::days)
        .field("bars", &DayChart::bars);
}

NOVELA_REGISTER(DayChart)

} // namespace game
