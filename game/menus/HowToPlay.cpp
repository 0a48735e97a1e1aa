#include "game/menus/HowToPlay.h"

#include "engine/scene/SceneObject.h"

namespace game {

using engine::setShownIfThere;

void HowToPlay::Open() { setShownIfThere(page, true); }

void HowToPlay::Close() { setShownIfThere(page, false); }

bool HowToPlay::isOpen() const { return page && page->visible(); }

void HowToPlay::onEnable() { Close(); }

NOVELA_REGISTER(HowToPlay)

} // namespace game
