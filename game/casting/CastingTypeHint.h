#pragma once
#include <cstdint>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace game {

class UICastingMinigame;

/// The line under the casting screen's instruction that tells a new player which novela the
/// day's casting is for and which words mark an actor who fits it, said of the men while men
/// are on offer and of the women after.
class CastingTypeHint : public engine::Component {
    NOVELA_COMPONENT(CastingTypeHint)
public:
    UICastingMinigame* screen = nullptr;
    engine::Text* label = nullptr;

    void update() override;

private:
    // What the label was last given, so it is written only when that changes.
    std::int32_t shownType_ = 0;
    std::string_view shownGender_;
};

} // namespace game
