#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace game {

/// Turns a page each time the dialogue runner on the same object moves on to a story's next line.
class PageTurnSound : public engine::Component {
    NOVELA_COMPONENT(PageTurnSound)
public:
    /// The sound under audio/.
    std::string clip = "page";

    void awake() override;
};

} // namespace game
