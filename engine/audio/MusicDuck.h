#pragma once
#include "engine/scene/Component.h"

namespace engine {

/// Lowers the music while its object is shown (the pause menu), without stopping it.
class MusicDuck : public Component {
    NOVELA_COMPONENT(MusicDuck)
public:
    /// The music's share of its volume while the object is shown, 0 to 1.
    double level = 0.35;

    void onEnable() override;
    void onDisable() override;
};

} // namespace engine
