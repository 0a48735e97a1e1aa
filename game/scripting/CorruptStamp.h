#pragma once
#include "engine/scene/Component.h"

namespace game {

class FeelingsControl;

/// The "Guion corrupto" stamp over the genre board's type picture: once the fifth press has
/// locked the board, a script with any press of the two corrupt genres shows it, so the player
/// sees what the shortcut did before writing the script.
class CorruptStamp : public engine::Component {
    NOVELA_COMPONENT(CorruptStamp)
public:
    FeelingsControl* board = nullptr;
    engine::SceneObject* stamp = nullptr;

    /// Whether the board as it stands earns the stamp.
    static bool stamps(const FeelingsControl& board);

    void update() override;
};

} // namespace game
