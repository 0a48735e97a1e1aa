#pragma once
#include "engine/scene/Component.h"

namespace game {

/// Slides its object left and right with the horizontal input axis (arrow keys, A and D), on game
/// time, and holds still while the dialogue runner plays a story.
class Dummy_Char_Controller : public engine::Component {
    NOVELA_COMPONENT(Dummy_Char_Controller)
public:
    /// World units per second with the axis all the way over.
    float movementSpeed = 255.0f;

    void update() override;
};

} // namespace game
