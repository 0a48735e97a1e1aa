/*
 * Writes into a label either the title of the run's mode or the text listed for it, and does so
 * again only when the mode changes.
 */
#include "game/standing/ModeText.h"

#include "engine/scene/SceneObject.h"
#include "game/standing/PlayerVariables.h"

namespace game {

void ModeText::start() {
    if (!label) label = object().getComponent<engine::Text>();
    if (auto* stats = find("PlayerVariables"); stats && !playerVariables) playerVariables = stats->getComponent<PlayerVariables>();
}

void ModeText::update() {
    if (!label || !playerVariables) return;
    const ModeEntry& entry = entryOf(playerVariables->mode);
    if (shown_ == &entry) return;
    shown_ = &entry;
    const auto k = std::size_t(playerVariables->mode);
    // A list too short leaves the label alone: with one text, k = 1 changes nothing.
    label->text = texts.empty() ? std::string(entry.title) : k < texts.size() ? texts[k] : label->text;
}

NOVELA_REGISTER(ModeText)

} // namespace game
