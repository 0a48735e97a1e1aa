/*
 * Keeps a text label on the title of the run's mode: the label and the stat block are looked up at
 * start, and each update compares the mode with what was last written.
 */
#include "game/standing/ModeLabel.h"

#include "engine/scene/Describe.h"
#include "engine/scene/SceneObject.h"
#include "game/standing/PlayerVariables.h"

namespace game {

void ModeLabel::start() {
    if (!label) label = object().getComponent<engine::Text>();
    if (auto* stats = find("PlayerVariables"); stats && !playerVariables) playerVariables = stats->getComponent<PlayerVariables>();
}

void ModeLabel::update() {
    if (!label || !playerVariables) return;
    const ModeEntry& entry = entryOf(playerVariables->mode);
    // Compared by address, so this relies on entryOf giving one lasting entry per mode.
    if (shown_ == &entry) return;
    shown_ = &entry;
    // A catalog text: the label draws it in the player's language.
    label->text = std::string(entry.title);
}

void ModeLabel::describe(engine::Describe<ModeLabel>& d) {
    d.field("label", &ModeLabel::label).field("playerVariables", &ModeLabel::playerVariables);
}

NOVELA_REGISTER(ModeLabel)

} // namespace game
