#pragma once
#include "engine/scene/Describe.h"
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

    static void describe(engine::Describe<SandboxCounter>& d) {
        d.field("count", &SandboxCounter::count).field("label", &SandboxCounter::label);
        d.op("Increment", &SandboxCounter::Increment).op("Reset", &SandboxCounter::Reset);
    }

private:
    void show();
};

} // namespace game
