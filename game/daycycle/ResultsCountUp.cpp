#include "game/daycycle/ResultsCountUp.h"

#include <algorithm>
#include <cmath>

#include "base/DoubleText.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/Services.h"
#include "engine/time/Clock.h"

namespace game {

engine::Message ResultsCountUp::counted(const std::string& target, double t) {
    double value = 0;
    const char* end = target.data() + target.size();
    const auto [stop, error] = base::readDouble(target.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) return engine::Message::verbatim(target);
    if (t >= 1) return engine::Message::number(value);
    // Fast at first and settling at the end, in whole steps; the last frame shows the figure
    // itself, fractions and all.
    const double eased = 1 - std::pow(1 - std::clamp(t, 0.0, 1.0), 3);
    return engine::Message::number(std::trunc(value * eased));
}

void ResultsCountUp::onEnable() {
    // Every object is shown as the scene loads: that is no opening of the panel.
    if (scene().loading()) return;
    targets_.clear();
    for (const CountingFigure& f : figures) targets_.push_back(f.figure ? f.figure->text : std::string());
    startedAt_ = services().clock().gameTime();
    counting_ = true;
    show(0);
}

void ResultsCountUp::update() {
    if (!counting_) return;
    for (size_t i = 0; i < figures.size(); ++i)
        if (figures[i].figure && figures[i].figure->text != targets_[i]) return finish();
    const double t = seconds > 0 ? (services().clock().gameTime() - startedAt_) / seconds : 1;
    if (t >= 1) return finish();
    show(t);
}

void ResultsCountUp::onDisable() {
    // A day closed before the count ends leaves the figures in their places for the next one.
    if (counting_) finish();
}

void ResultsCountUp::show(double t) {
    for (size_t i = 0; i < figures.size(); ++i) {
        const CountingFigure& f = figures[i];
        if (!f.figure || !f.counter) continue;
        f.counter->show(counted(targets_[i], t));
        f.counter->color = f.figure->color; // red until paid, as the figure
        f.figure->object().setShown(false);
        f.counter->object().setShown(true);
    }
}

void ResultsCountUp::finish() {
    counting_ = false;
    for (const CountingFigure& f : figures) {
        if (f.figure) f.figure->object().setShown(true);
        if (f.counter) f.counter->object().setShown(false);
    }
}

void ResultsCountUp::describe(engine::Describe<ResultsCountUp>& d) {
    d.field("figures", &ResultsCountUp::figures).field("seconds", &ResultsCountUp::seconds);
}

NOVELA_REGISTER(ResultsCountUp)

} // namespace game
