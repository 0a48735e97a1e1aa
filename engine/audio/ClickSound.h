#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace engine {

/// While it is shown, every button the player clicks or taps plays the clip (before the
/// button's own handlers, so a button's own sound follows it). Clicks made by code are silent.
class ClickSound : public Component {
    NOVELA_COMPONENT(ClickSound)
public:
    /// The sound under audio/.
    std::string clip = "click";

    void onEnable() override;
    void onDisable() override;
};

} // namespace engine
