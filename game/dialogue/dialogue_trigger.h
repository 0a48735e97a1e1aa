#pragma once
#include <memory>

#include "engine/assets/TextAsset.h"
#include "engine/scene/Describe.h"

namespace game {

/// Starts a fixed story when Space is pressed while no story plays.
class dialogue_trigger : public engine::Component {
    NOVELA_COMPONENT(dialogue_trigger)
public:
    std::shared_ptr<engine::TextAsset> storyJSON;

    void update() override;

    static void describe(engine::Describe<dialogue_trigger>& d) { d.field("storyJSON", &dialogue_trigger::storyJSON); }
};

} // namespace game
