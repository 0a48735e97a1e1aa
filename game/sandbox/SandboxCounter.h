#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace game {

/// The sandbox's counter: a button adds one, and the label shows the count.
class SandboxCounter : public engine::Component {
    NOVELA_COMPONENT(SandboxCounter)
public:
    int count = 0;
    engine::Text* label = nullptr;

    /// Adds one to the count.
    void Increment();
    /// Sets the count back to 0.
    void Reset();

    void start() override;

private:
    void show();
};

} // namespace game
