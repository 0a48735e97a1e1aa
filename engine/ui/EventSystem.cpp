#include "engine/ui/EventSystem.h"

#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

bool isLive(const Button* b) { return b && b->object().visible(); }

} // namespace

std::vector<Graphic*> EventSystem::graphicsAt(const Scene& scene, const std::vector<Vec2>& points) {
    std::vector<Graphic*> top(points.size(), nullptr);
    // Draw order is hierarchy order, so the last hit in the walk is the one on top. Each
    // rectangle is placed in its parent's as the walk goes down, the same sums screenRect does
    // from the root for each object, so a hit test costs one placement per object instead of
    // one per object and ancestor.
    struct Level {
        const SceneObject* parent;
        std::size_t next;
        Rect rect;
    };
    std::vector<Level> stack{{&scene.root(), 0, SceneObject::canvasRect()}};
    while (!stack.empty()) {
        Level& level = stack.back();
        if (level.next == level.parent->children().size()) {
            stack.pop_back();
            continue;
        }
        const SceneObject& o = *level.parent->children()[level.next++];
        if (!o.shownSelf()) continue;
        const Transform& t = o.transform();
        const Rect rect = t.isRect ? t.placeIn(level.rect) : level.rect;
        if (t.isRect) {
            Graphic* catcher = nullptr;
            bool looked = false;
            for (std::size_t k = 0; k < points.size(); ++k) {
                if (!rect.contains(points[k])) continue;
                if (!looked) {
                    for (auto& c : o.components())
                        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->raycastTarget) catcher = g;
                    looked = true;
                }
                if (catcher) top[k] = catcher;
            }
        }
        if (!o.children().empty()) stack.push_back({&o, 0, rect});
    }
    return top;
}

Graphic* EventSystem::graphicAt(const Scene& scene, Vec2 point) { return graphicsAt(scene, {point}).front(); }

std::vector<Button*> EventSystem::buttonsAt(const Scene& scene, const std::vector<Vec2>& points) {
    std::vector<Button*> buttons;
    buttons.reserve(points.size());
    for (Graphic* hit : graphicsAt(scene, points)) {
        Button* reached = nullptr;
        for (SceneObject* o = hit ? &hit->object() : nullptr; o && o != &scene.root() && !reached; o = o->parent())
            reached = o->getComponent<Button>();
        buttons.push_back(reached);
    }
    return buttons;
}

Button* EventSystem::buttonAt(const Scene& scene, Vec2 point) { return buttonsAt(scene, {point}).front(); }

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
