#include "engine/ui/EventSystem.h"

#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

bool isLive(const Button* b) { return b && b->object().visible(); }

/// Visits every shown object with a rectangle, with its rectangle on the canvas, topmost first:
/// the reverse of draw order (hierarchy order, where later siblings and children lie on top), so
/// a hit test can stop at the first object that catches the pointer instead of walking the whole
/// scene to find the last. VISIT returns true to stop the walk. Each rectangle is placed in its
/// parent's as the walk goes down, the same sums screenRect does from the root for each object,
/// so every object costs one placement. The pointer is tested against the scene at every event,
/// so the walk keeps its stack from one call to the next instead of allocating it anew; nothing
/// it calls walks again.
template <class Visit> void forEachShownRectTopFirst(const Scene& scene, Visit&& visit) {
    using Child = std::unique_ptr<SceneObject>;
    struct Level {
        const SceneObject* object;
        const Child* first; // its children, walked from the last one down to this one
        const Child* next;  // one past the next child to walk
        Rect rect;
        bool isRect;
    };
    static thread_local std::vector<Level> stack;
    // The stack only grows: levels are written in place, so the hot path never calls into the vector.
    std::size_t depth = 0;
    auto push = [&](const Level& level) {
        if (depth == stack.size()) stack.push_back(level);
        else stack[depth] = level;
        ++depth;
    };
    const auto& top = scene.root().children();
    push({&scene.root(), top.data(), top.data() + top.size(), SceneObject::canvasRect(), false});
    while (depth > 0) {
        Level& level = stack[depth - 1];
        if (level.next == level.first) {
            // Every child lies above its parent: the parent comes after them.
            --depth;
            if (level.isRect && visit(*level.object, level.rect)) return;
            continue;
        }
        const SceneObject& o = **--level.next;
        if (!o.shownSelf()) continue;
        const Transform& t = o.transform();
        const auto& children = o.children();
        if (!children.empty()) {
            const Rect rect = t.isRect ? t.placeIn(level.rect) : level.rect;
            push({&o, children.data(), children.data() + children.size(), rect, t.isRect});
        } else if (t.isRect && visit(o, t.placeIn(level.rect))) {
            return;
        }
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
        for (auto& c : o->components())
            if (Button* b = c->asButton()) return b;
    return nullptr;
}

} // namespace

Graphic* EventSystem::graphicAt(const Scene& scene, Vec2 point) {
    Graphic* top = nullptr;
    forEachShownRectTopFirst(scene, [&](const SceneObject& o, const Rect& rect) {
        if (!rect.contains(point)) return false;
        top = catcherOn(o);
        return top != nullptr;
    });
    return top;
}

std::vector<Graphic*> EventSystem::graphicsAt(const Scene& scene, const std::vector<Vec2>& points) {
    std::vector<Graphic*> top(points.size(), nullptr);
    std::vector<bool> found(points.size(), false);
    std::size_t left = points.size();
    if (left == 0) return top;
    forEachShownRectTopFirst(scene, [&](const SceneObject& o, const Rect& rect) {
        Graphic* catcher = nullptr;
        bool looked = false;
        for (std::size_t k = 0; k < points.size(); ++k) {
            if (found[k] || !rect.contains(points[k])) continue;
            if (!looked) {
                catcher = catcherOn(o);
                looked = true;
            }
            if (!catcher) break;
            top[k] = catcher;
            found[k] = true;
            --left;
        }
        return left == 0;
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
