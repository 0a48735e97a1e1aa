#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "game/production/OptionCaption.h"

namespace game {

class ShowOptions;

/// The line under each option of the production board that says what the option is, in the
/// colour of its kind (the colours of the board's legend): the draw deals pictures, and each
/// picture brings its caption.
class OptionCaptions : public engine::Component {
    NOVELA_COMPONENT(OptionCaptions)
public:
    /// The draw, whose selectors show the pictures.
    ShowOptions* shop = nullptr;
    /// One label per selector, in the selectors' order.
    std::vector<engine::Text*> labels;
    std::vector<OptionCaption> captions;
    engine::Color goodColor, badColor, shadyColor;

    /// The caption of a picture; empty for one the table lacks.
    const std::string& captionOf(const std::shared_ptr<engine::Picture>& picture) const;

    void update() override;
};

} // namespace game
