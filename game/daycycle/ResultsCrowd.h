#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace game {

class PhaseChange;

/// The studio audience on the results panel: applause for a good episode, boos for a bad one,
/// each time the panel is shown.
class ResultsCrowd : public engine::Component {
    NOVELA_COMPONENT(ResultsCrowd)
public:
    /// Knows whether the day went well.
    PhaseChange* phase = nullptr;
    /// The sounds under audio/.
    std::string applause = "applause";
    std::string boos = "boos";

    void onEnable() override;
};

} // namespace game
