#pragma once
#include <string>
#include <vector>

#include "engine/scene/Describe.h"
#include "engine/ui/Text.h"

namespace game {

class PlayerVariables;

/// A label that follows the way the run plays: the mode's name ("Clásico", "Desafío") on the
/// status bar, or, where a text says a rule that differs between the modes, the text given for
/// the run's mode. It is kept right when a loaded save changes the mode.
class ModeText : public engine::Component {
    NOVELA_COMPONENT(ModeText)
public:
    /// The label written; the one on this object unless the scene names another.
    engine::Text* label = nullptr;
    /// One text per mode, in the order of kModes; when empty, the label shows the mode's name.
    std::vector<std::string> texts;
    /// The run's stat block, found by the name "PlayerVariables" when the scene starts.
    PlayerVariables* playerVariables = nullptr;

    void start() override;
    void update() override;

    static void describe(engine::Describe<ModeText>& d) {
        d.field("label", &ModeText::label).field("texts", &ModeText::texts).field("playerVariables", &ModeText::playerVariables);
    }

private:
    const void* shown_ = nullptr; // the mode entry on the label, so it is written only on a change
};

} // namespace game
