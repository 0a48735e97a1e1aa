#include "engine/ui/EventSystem.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PressRelay.h"

namespace engine {
namespace {

bool isLive(const Button* b) { return b && b->object().visible(); }

} // namespace

/// Every shown object with a rectangle, with its rectangle on the canvas, topmost first: the
/// reverse of draw order (hierarchy order, where later siblings and children lie on top), so a
/// hit test can stop at the first object that catches the pointer. Each rectangle is placed in
/// its parent's as the walk goes down, the same sums screenRect does from the root for each
/// object, so every object costs one placement.
///
/// The list is kept until the scene's layout changes (an object or a component added, an object
/// shown, hidden or its transform written): the pointer is tested at every event, and the simulator asks many times
/// between two frames, while the layout changes far less often. What catches the pointer on an
/// object (its graphics and their raycastTarget) is read at each test, not kept.
const std::vector<EventSystem::ShownRect>& EventSystem::shownRectsTopFirst(const Scene& scene) const {
    if (keptSerial_ == scene.serial() && keptVersion_ == scene.layoutVersion()) return keptRects_;

    std::vector<ShownRect>& rects = keptRects_;
    std::vector<Level>& stack = walkStack_;
    rects.clear();
    stack.clear();
    const auto& top = scene.root().children();
    stack.push_back({&scene.root(), top.data(), top.data() + top.size(), SceneObject::canvasRect(), false});
    while (!stack.empty()) {
        Level& level = stack.back();
        if (level.next == level.first) {
            // Every child lies above its parent: the parent comes after them.
            if (level.isRect) rects.push_back({level.object, level.rect});
            stack.pop_back();
            continue;
        }
        const SceneObject& o = **--level.next;
        if (!o.shownSelf()) continue;
        const Transform& t = o.transform();
        const auto& children = o.children();
        if (!children.empty()) {
            const Rect rect = t.isRect ? t.placeIn(level.rect) : level.rect;
            stack.push_back({&o, children.data(), children.data() + children.size(), rect, t.isRect});
        } else if (t.isRect) {
            rects.push_back({&o, t.placeIn(level.rect)});
        }
    }
    keptSerial_ = scene.serial();
    keptVersion_ = scene.layoutVersion();
    return rects;
}

namespace {

/// The graphic of O that catches the pointer, if any (the last one, as the walk would find).
Graphic* catcherOn(const SceneObject& o) {
    Graphic* catcher = nullptr;
    for (auto& c : o.components())
        if (Graphic* g = c->as<Graphic>(); g && g->raycastTarget) catcher = g;
    return catcher;
}

/// The button that a hit on GRAPHIC reaches: the first one on its object or above it, or the one
/// that a relay there hands the press to.
Button* buttonOf(const Scene& scene, Graphic* graphic) {
    for (SceneObject* o = graphic ? &graphic->object() : nullptr; o && o != &scene.root(); o = o->parent())
        for (auto& c : o->components()) {
            if (Button* b = c->as<Button>()) return b;
            // A relay to a hidden button catches the press and reaches nothing.
            if (PressRelay* relay = c->as<PressRelay>())
                if (Button* b = relay->button) return isLive(b) ? b : nullptr;
        }
    return nullptr;
}

} // namespace

Graphic* EventSystem::graphicAt(const Scene& scene, Vec2 point) const {
    for (const ShownRect& shown : shownRectsTopFirst(scene))
        if (shown.rect.contains(point))
            if (Graphic* catcher = catcherOn(*shown.object)) return catcher;
    return nullptr;
}

Button* EventSystem::buttonAt(const Scene& scene, Vec2 point) const { return buttonOf(scene, graphicAt(scene, point)); }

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
        if (!clicked) return;
        if (clickObserver_) clickObserver_(*clicked);
        clicked->click();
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
