#pragma once
#include "engine/scene/Describe.h"
#include "engine/ui/Text.h"

namespace game {

class UICastingMinigame;

/// The line under the casting screen's instruction that tells a new player which novela the
/// day's casting is for and which words mark an actor who fits it.
class CastingTypeHint : public engine::Component {
    NOVELA_COMPONENT(CastingTypeHint)
public:
    UICastingMinigame* screen = nullptr;
    engine::Text* label = nullptr;

    void update() override;

    static void describe(engine::Describe<CastingTypeHint>& d);
};

} // namespace game
