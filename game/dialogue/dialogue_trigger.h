#pragma once
#include <memory>

#include "engine/assets/TextAsset.h"
#include "engine/scene/Component.h"

namespace game {

/// Starts a fixed story when Space is pressed while no story plays.
class dialogue_trigger : public engine::Component {
    NOVELA_COMPONENT(dialogue_trigger)
public:
    std::shared_ptr<engine::TextAsset> storyJSON;

    void update() override;
};

} // namespace game
