#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/Transform.h"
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
    Graphic* graphicAt(const Scene& scene, Vec2 point) const;
    /// The button that a press at that point would reach, or null.
    Button* buttonAt(const Scene& scene, Vec2 point) const;

    /// The state a button is drawn in now.
    Button::State stateOf(const Button& button) const;

    /// Calls OBSERVER with every button the player clicks, before its handlers (the click sound);
    /// null forgets it.
    void setClickObserver(std::function<void(Button&)> observer) { clickObserver_ = std::move(observer); }

    SceneObject* selected() const { return selected_; }
    void setSelected(SceneObject* object) { selected_ = object; }
    void clearSelected() { selected_ = nullptr; }

    /// An object shown with a rectangle, and its rectangle on the canvas.
    struct ShownRect {
        const SceneObject* object;
        Rect rect;
    };

private:
    const std::vector<ShownRect>& shownRectsTopFirst(const Scene& scene) const;

    Button* pressed_ = nullptr;
    Button* hovered_ = nullptr;
    bool pointerHeld_ = false;
    SceneObject* selected_ = nullptr;
    // The shown rectangles of the scene with this serial at this layout version, topmost
    // first, and the stack of the walk that lists them, kept for the next one: a question
    // about the pointer changes nothing, but may work the list out again.
    mutable std::uint64_t keptSerial_ = 0; // no scene has serial 0
    mutable std::uint64_t keptVersion_ = 0;
    mutable std::vector<ShownRect> keptRects_;
    struct Level {
        const SceneObject* object;
        const std::unique_ptr<SceneObject>* first; // its children, walked from the last one down to this one
        const std::unique_ptr<SceneObject>* next;  // one past the next child to walk
        Rect rect;
        bool isRect;
    };
    mutable std::vector<Level> walkStack_;
    std::function<void(Button&)> clickObserver_;
};

} // namespace engine
