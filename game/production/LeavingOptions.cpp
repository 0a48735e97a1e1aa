/*
 * Finds deletions by comparing the board with a snapshot from the frame before, and animates a
 * copy of each option that went. remember takes the snapshot on enabling and at the end of each
 * full update, after the comparison has used the old one. startLeaving lays the copy over the
 * option and stamps the time in leftAt_, and moveOn works out size and opacity from that stamp
 * until the time is up. Each selector has its own stamp, so several can be leaving at once.
 */
#include "game/production/LeavingOptions.h"

#include <algorithm>

#include "engine/scene/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/Services.h"
#include "engine/time/Clock.h"
#include "engine/ui/Image.h"
#include "game/production/OnProductionSelect.h"
#include "game/production/ShowOptions.h"

namespace game {
namespace {

engine::SceneObject* selectorObject(const ShowOptions& shop, std::size_t k) {
    return k < shop.selectors.size() && shop.selectors[k] ? &shop.selectors[k]->object() : nullptr;
}

} // namespace

void LeavingOptions::onEnable() {
    // A new production starts from what is on the board, with nothing leaving.
    leftAt_.fill(-1);
    for (engine::SceneObject* copy : copies) engine::setShownIfThere(copy, false);
    remember();
}

void LeavingOptions::remember() {
    for (std::size_t k = 0; k < kSelectors; ++k) {
        const engine::SceneObject* selector = shop ? selectorObject(*shop, k) : nullptr;
        shown_[k] = selector && selector->visible();
    }
    // Follows the count down as well as up: after a reset to 0, the next deletion is again a rise.
    deleted_ = selection ? selection->Deleted : 0;
}

void LeavingOptions::update() {
    if (!shop || !selection) return;
    // A deletion hides its selector and counts; opening a production shows and hides
    // selectors too, but counts none.
    if (selection->Deleted > deleted_)
        for (std::size_t k = 0; k < kSelectors; ++k) {
            const engine::SceneObject* selector = selectorObject(*shop, k);
            if (shown_[k] && selector && !selector->shownSelf()) startLeaving(k);
        }
    const double now = services().clock().gameTime();
    for (std::size_t k = 0; k < kSelectors; ++k)
        if (leftAt_[k] >= 0) moveOn(k, now);
    remember();
}

void LeavingOptions::startLeaving(std::size_t k) {
    engine::SceneObject* copy = k < copies.size() ? copies[k] : nullptr;
    const engine::SceneObject* selector = selectorObject(*shop, k);
    auto* picture = copy ? copy->getComponent<engine::Image>() : nullptr;
    const engine::Image* shown = ShowOptions::pictureOf(shop->selectors[k]);
    // Returning here leaves leftAt_[k] negative, so update does not call moveOn for this slot.
    // moveOn relies on that, as it uses copies[k] and the selector without checking them.
    if (!picture || !shown || !selector) return;
    picture->sprite = shown->sprite;
    picture->color.a = 1;
    // Where the option lay, as the copy's pivot (its centre) and size.
    const engine::Rect where = selector->screenRect();
    engine::Transform& t = copy->transform();
    t.anchorMin = t.anchorMax = {0, 0};
    t.pivot = {0.5, 0.5};
    t.position = where.centre();
    t.size = {where.width, where.height};
    copy->setShown(true);
    leftAt_[k] = services().clock().gameTime();
}

void LeavingOptions::moveOn(std::size_t k, double now) {
    engine::SceneObject* copy = copies[k];
    // A duration of zero or less counts as finished, which also avoids the division.
    const double t = seconds > 0 ? std::clamp((now - leftAt_[k]) / seconds, 0.0, 1.0) : 1.0;
    if (t >= 1) {
        copy->setShown(false);
        leftAt_[k] = -1;
        return;
    }
    // It shrinks to a third as it fades, quicker at first, as if tossed away.
    const double eased = 1 - (1 - t) * (1 - t);
    // Scaled from the selector's full rectangle each time, not from the copy's last size, so the
    // shrinking does not compound. Halfway, at 0.175 of 0.35 seconds, t is 0.5 and eased 0.75: the
    // scale is 0.5, so a width of 200 is drawn as 100, at opacity 0.25.
    const engine::Rect where = selectorObject(*shop, k)->screenRect();
    const double scale = 1 - eased * 2.0 / 3.0;
    copy->transform().size = {where.width * scale, where.height * scale};
    if (auto* picture = copy->getComponent<engine::Image>()) picture->color.a = float(1 - eased);
}

void LeavingOptions::describe(engine::Describe<LeavingOptions>& d) {
    d.field("shop", &LeavingOptions::shop)
        .field("selection", &LeavingOptions::selection)
        .field("copies", &LeavingOptions::copies)
        .field("seconds", &LeavingOptions::seconds);
}

NOVELA_REGISTER(LeavingOptions)

} // namespace game
