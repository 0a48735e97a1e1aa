#pragma once
#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

namespace game {

/// The options page's «Cómo se juega» page: what a day holds, how a run ends and the controls.
/// The page lies over the options page, inside it: its button opens it, its «Volver» or Escape
/// closes it, and the options page always opens on itself, never on a page left open.
class HowToPlay : public engine::Component {
    NOVELA_COMPONENT(HowToPlay)
public:
    engine::SceneObject* page = nullptr;

    /// Shows the page.
    void Open();
    /// Back to the options page.
    void Close();
    /// Whether the page is on screen.
    bool isOpen() const;

    void onEnable() override;
};

} // namespace game
