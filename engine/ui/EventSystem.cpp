#include "engine/ui/EventSystem.h"

#include "engine/scene/Scene.h"
#include "engine/scene/TreeWalk.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

bool isLive(const Button* b) { return b && b->object().visible(); }

} // namespace

Graphic* EventSystem::graphicAt(const Scene& scene, Vec2 point) {
    Graphic* top = nullptr;
    // Draw order is hierarchy order, so the last hit in the walk is the one on top.
    walkBelow(scene.root(), [&](SceneObject& o) {
        if (!o.shownSelf()) return Walk::SkipChildren;
        if (o.transform().isRect && o.screenRect().contains(point)) {
            for (auto& c : o.components())
                if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->raycastTarget) top = g;
        }
        return Walk::Continue;
    });
    return top;
}

Button* EventSystem::buttonAt(const Scene& scene, Vec2 point) {
    Graphic* hit = graphicAt(scene, point);
    for (SceneObject* o = hit ? &hit->object() : nullptr; o && o != &scene.root(); o = o->parent())
        if (auto* b = o->getComponent<Button>()) return b;
    return nullptr;
}

void EventSystem::route(Scene& scene, const InputEvent& e) {
    if (!e.isPointer()) return;
    Button* under = buttonAt(scene, e.position);
    // Touches have no hover: a finger that lifts leaves nothing highlighted.
    const bool touch = e.kind == InputEvent::Kind::TouchDown || e.kind == InputEvent::Kind::TouchMove ||
                       e.kind == InputEvent::Kind::TouchUp;
    hovered_ = (touch && e.kind == InputEvent::Kind::TouchUp) ? nullptr : under;
    if (e.isPress()) {
        pointerHeld_ = true;
        pressed_ = (under && under->interactable) ? under : nullptr;
        if (pressed_) selected_ = &pressed_->object();
    } else if (e.isRelease()) {
        pointerHeld_ = false;
        Button* clicked = (pressed_ && under == pressed_ && isLive(under) && under->interactable) ? under : nullptr;
        pressed_ = nullptr;
        if (clicked) clicked->click();
    }
}

void EventSystem::reset() {
    pressed_ = hovered_ = nullptr;
    pointerHeld_ = false;
    selected_ = nullptr;
}

Button::State EventSystem::stateOf(const Button& button) const {
    if (!button.interactable) return Button::State::Disabled;
    if (pointerHeld_ && pressed_ == &button && hovered_ == &button) return Button::State::Pressed;
    if (hovered_ == &button) return Button::State::Highlighted;
    return Button::State::Normal;
}

} // namespace engine
