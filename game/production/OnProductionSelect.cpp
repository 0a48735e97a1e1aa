/*
 * Takes options off the production board and counts them in Deleted, which AceptScene, the caption
 * and the leaving animation read every frame. OnSelect takes an index from zero, marks that entry
 * of the shop's FinalListOrder as deleted, hides its selector and counts. The six numbered
 * operations share hideAndCount, which hides and counts but does not touch the list.
 * ResetSelection starts the count again for a new board.
 */
#include "game/production/OnProductionSelect.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/scene/Describe.h"
#include "engine/scene/SceneObject.h"
#include "game/production/OptionTag.h"
#include "game/production/ShowOptions.h"

namespace game {
namespace {

void showButton(engine::Button* button, bool shown) {
    if (button) button->object().setShown(shown);
}

} // namespace

void OnProductionSelect::start() { ResetSelection(); }

// The count returns to 0 even without a shop. Selectors 5 and 6 are left as they are, and so is
// FinalListOrder.
void OnProductionSelect::ResetSelection() {
    Deleted = 0;
    if (!shop) return;
    for (auto* selector : {shop->selector1, shop->selector2, shop->selector3, shop->selector4}) showButton(selector, true);
    engine::setShownIfThere(shop->AcptBtn, true);
}

void OnProductionSelect::OnSelect(std::int32_t index) {
    // Only a selector that shows a drawn option can be deleted; a binding past them does nothing.
    if (!shop || index < 0 || size_t(index) >= shop->FinalListOrder.size() || size_t(index) >= shop->selectors.size()) {
        log().info("OnSelect: no option on selector " + engine::numberText(index));
        return;
    }
    // Overwritten in place, not erased, so the later entries still line up with their selectors,
    // and SelectProduction finds the mark when it goes through the list.
    shop->FinalListOrder[size_t(index)] = option::kDeleted;
    showButton(shop->selectors[size_t(index)], false);
    ++Deleted;
}

// Here selector runs from 1 to 6, unlike OnSelect's index, hence the subtraction; a value outside
// that range would read past the array. The deletion counts even when there is no shop or button
// to hide.
void OnProductionSelect::hideAndCount(std::int32_t selector, const char* line) {
    if (shop) {
        engine::Button* const buttons[] = {shop->selector1, shop->selector2, shop->selector3,
                                           shop->selector4, shop->selector5, shop->selector6};
        showButton(buttons[selector - 1], false);
    }
    ++Deleted;
    log().info(line);
}

void OnProductionSelect::OnSelection1() { hideAndCount(1, "Selected frist one"); }
void OnProductionSelect::OnSelection2() { hideAndCount(2, "Selected second one"); }
void OnProductionSelect::OnSelection3() { hideAndCount(3, "Selected third one"); }
void OnProductionSelect::OnSelection4() { hideAndCount(4, "Selected fourth one"); }
void OnProductionSelect::OnSelection5() { hideAndCount(5, "Selected fifth one"); }
void OnProductionSelect::OnSelection6() { hideAndCount(6, "Selected sixth one"); }

void OnProductionSelect::describe(engine::Describe<OnProductionSelect>& d) {
    d.field("Deleted", &OnProductionSelect::Deleted).field("shop", &OnProductionSelect::shop);
    d.op("ResetSelection", &OnProductionSelect::ResetSelection)
        .op("OnSelect", &OnProductionSelect::OnSelect)
        .op("OnSelection1", &OnProductionSelect::OnSelection1)
        .op("OnSelection2", &OnProductionSelect::OnSelection2)
        .op("OnSelection3", &OnProductionSelect::OnSelection3)
        .op("OnSelection4", &OnProductionSelect::OnSelection4)
        .op("OnSelection5", &OnProductionSelect::OnSelection5)
        .op("OnSelection6", &OnProductionSelect::OnSelection6);
}

NOVELA_REGISTER(OnProductionSelect)

} // namespace game
