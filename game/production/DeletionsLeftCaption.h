#pragma once
#include <cstdint>

#include "engine/i18n/Message.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace game {

class OnProductionSelect;

/// The line beside the production's accept button that counts down the deletions left before
/// the production accepts itself: "Quedan 3 borrados", "Quedan 2 borrados", "Queda 1 borrado".
class DeletionsLeftCaption : public engine::Component {
    NOVELA_COMPONENT(DeletionsLeftCaption)
public:
    OnProductionSelect* selection = nullptr;
    engine::Text* label = nullptr;

    /// The caption after a number of deletions.
    static engine::Message captionFor(std::int32_t deleted);

    void update() override;
};

} // namespace game
