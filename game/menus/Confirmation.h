#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/ClickBinding.h"

namespace game {

/// A question on its own object, with "Sí" and "No", asked before a step the player cannot take
/// back (starting the run over, saving over a save): Ask shows it, No hides it, Yes hides it and
/// runs what the scene bound to onYes. A question whose page is hidden (the menu closes, the
/// phase ends) is dropped, so it never greets the next visit.
class Confirmation : public engine::Component {
    NOVELA_COMPONENT(Confirmation)
public:
    std::vector<engine::ClickBinding> onYes;

    /// Shows the question.
    void Ask();
    /// Hides it and runs onYes.
    void Yes();
    /// Hides it; nothing else happens.
    void No();

    /// The name its asking operation is registered under, which the balance simulator looks for
    /// among the buttons' bindings (a question before leaving the run).
    struct OpName {
        static constexpr const char* Ask = "Ask";
    };

    void onDisable() override;
};

} // namespace game
