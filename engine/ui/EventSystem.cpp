#include "engine/ui/EventSystem.h"

#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

bool isLive(const Button* b) { return b && b->object().visible(); }

/// Visits every shown object with a rectangle, in draw order (hierarchy order, so the last hit is
/// the one on top), with its rectangle on the canvas. Each rectangle is placed in its parent's as
/// the walk goes down, the same sums screenRect does from the root for each object, so a hit
/// test costs one placement per object instead of one per object and ancestor. The pointer is
/// tested against the scene at every event, so the walk keeps its stack from one call to the
/// next instead of allocating it anew; nothing it calls walks again.
template <class Visit> void forEachShownRect(const Scene& scene, Visit&& visit) {
    struct Level {
        const SceneObject* parent;
        std::size_t next;
        Rect rect;
    };
    static thread_local std::vector<Level> stack;
    stack.clear();
    stack.push_back({&scene.root(), 0, SceneObject::canvasRect()});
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
        if (t.isRect) visit(o, rect);
        if (!o.children().empty()) stack.push_back({&o, 0, rect});
    }
}

/// The graphic of O that catches the pointer, if any (the last one, as the walk would find).
Graphic* catcherOn(const SceneObject& o) {
    Graphic* catcher = nullptr;
    for (auto& c : o.components())
        if (Graphic* g = c->asGraphic(); g && g->raycastTarget) catcher = g;
    return catcher;
}

/// The button that a hit on GRAPHIC reaches: the first one on its object or above it.
Button* buttonOf(const Scene& scene, Graphic* graphic) {
    for (SceneObject* o = graphic ? &graphic->object() : nullptr; o && o != &scene.root(); o = o->parent())
        if (auto* b = o->getComponent<Button>()) return b;
    return nullptr;
}

} // namespace

Graphic* EventSystem::graphicAt(const Scene& scene, Vec2 point) {
    Graphic* top = nullptr;
    forEachShownRect(scene, [&](const SceneObject& o, const Rect& rect) {
        if (!rect.contains(point)) return;
        if (Graphic* g = catcherOn(o)) top = g;
    });
    return top;
}

std::vector<Graphic*> EventSystem::graphicsAt(const Scene& scene, const std::vector<Vec2>& points) {
    std::vector<Graphic*> top(points.size(), nullptr);
    forEachShownRect(scene, [&](const SceneObject& o, const Rect& rect) {
        Graphic* catcher = nullptr;
        bool looked = false;
        for (std::size_t k = 0; k < points.size(); ++k) {
            if (!rect.contains(points[k])) continue;
            if (!looked) {
                catcher = catcherOn(o);
                looked = true;
            }
            if (catcher) top[k] = catcher;
        }
    });
    return top;
}

std::vector<Button*> EventSystem::buttonsAt(const Scene& scene, const std::vector<Vec2>& points) {
    std::vector<Button*> buttons;
    buttons.reserve(points.size());
    for (Graphic* hit : graphicsAt(scene, points)) buttons.push_back(buttonOf(scene, hit));
    return buttons;
}

Button* EventSystem::buttonAt(const Scene& scene, Vec2 point) { return buttonOf(scene, graphicAt(scene, point)); }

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
