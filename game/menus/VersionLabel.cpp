/*
 * Once, at start, writes the caption followed by NOVELA_VERSION into the Text on its own object;
 * without a Text there it does nothing.
 */
#include "game/menus/VersionLabel.h"

#include "engine/scene/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace game {

const char* VersionLabel::version() { return NOVELA_VERSION; }

void VersionLabel::start() {
    if (auto* label = object().getComponent<engine::Text>()) label->show(engine::Message::words(caption) + engine::Message::verbatim(version()));
}

void VersionLabel::describe(engine::Describe<VersionLabel>& d) { d.field("caption", &VersionLabel::caption); }

NOVELA_REGISTER(VersionLabel)

} // namespace game
