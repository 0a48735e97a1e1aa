#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace game {

/// The sandbox's clock: a routine that counts whole seconds of game time on a label, so the
/// frame loop, the routines and the time scale can be seen working.
class SandboxClock : public engine::Component {
    NOVELA_COMPONENT(SandboxClock)
public:
    int seconds = 0;
    engine::Text* label = nullptr;

    void start() override;

private:
    engine::Routine tick();
};

} // namespace game
