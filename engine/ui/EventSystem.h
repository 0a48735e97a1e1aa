#pragma once

#include "engine/core/Vec2.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/Button.h"

namespace engine {

class Graphic;
class Scene;
class SceneObject;

/// Routes the pointer to the UI and keeps the UI's selected element. The topmost visible
/// graphic that catches the pointer receives it (later siblings and children lie on top); its
/// button is the first one on it or above it. A click is a press and a release on the same
/// interactable button; a graphic without a button (a blocking panel) swallows the pointer.
class EventSystem {
public:
    /// Handles one pointer event against the scene's UI (other events are ignored).
    void route(Scene& scene, const InputEvent& event);
    /// Forgets pressed and hovered buttons (the scene that held them is gone).
    void reset();

    /// The topmost visible graphic that catches the pointer at a canvas point, or null.
    static Graphic* graphicAt(const Scene& scene, Vec2 point);
    /// The button that a press at that point would reach, or null.
    static Button* buttonAt(const Scene& scene, Vec2 point);

    /// The state a button is drawn in now.
    Button::State stateOf(const Button& button) const;

    SceneObject* selected() const { return selected_; }
    void setSelected(SceneObject* object) { selected_ = object; }
    void clearSelected() { selected_ = nullptr; }

private:
    Button* pressed_ = nullptr;
    Button* hovered_ = nullptr;
    bool pointerHeld_ = false;
    SceneObject* selected_ = nullptr;
};

} // namespace engine
