/*
 * Shows and hides one page object, whose own visibility is the only record of whether it is open.
 * Without a page, opening and closing do nothing and isOpen answers false.
 */
#include "game/menus/HowToPlay.h"

#include "engine/scene/Describe.h"
#include "engine/scene/SceneObject.h"

namespace game {

using engine::setShownIfThere;

void HowToPlay::Open() { setShownIfThere(page, true); }

void HowToPlay::Close() { setShownIfThere(page, false); }

bool HowToPlay::isOpen() const { return page && page->visible(); }

// Closes on every enabling, whatever way the page was left.
void HowToPlay::onEnable() { Close(); }

void HowToPlay::describe(engine::Describe<HowToPlay>& d) {
    d.field("page", &HowToPlay::page).property("isOpen", &HowToPlay::isOpen);
    d.op("Open", &HowToPlay::Open).op("Close", &HowToPlay::Close);
}

NOVELA_REGISTER(HowToPlay)

} // namespace game
