#pragma once

#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

/// What a tree walk does after visiting an object.
enum class Walk { Continue, SkipChildren, Stop };

/// Visits every object below `top` (not `top` itself) in hierarchy order, which is also draw
/// order. The visitor returns a `Walk`, or nothing to mean `Continue`. The walk keeps its own
/// stack rather than recursing, so nesting depth costs heap, not call stack.
/// The stack a walk keeps: an object, and the next of its children to visit, at each depth.
using WalkStack = std::vector<std::pair<const SceneObject*, size_t>>;

/// walkBelow on a stack the caller keeps, for walks made so often that making a stack each time
/// would show (the scene's, at every show and hide).
template <class Visit> void walkBelow(const SceneObject& top, Visit&& visit, WalkStack& stack) {
    stack.clear();
    if (top.children().empty()) return;
    stack.emplace_back(&top, 0);
    while (!stack.empty()) {
        auto& [parent, next] = stack.back();
        if (next == parent->children().size()) {
            stack.pop_back();
            continue;
        }
        SceneObject& child = *parent->children()[next++];
        Walk step = Walk::Continue;
        if constexpr (std::is_void_v<std::invoke_result_t<Visit&, SceneObject&>>) visit(child);
        else step = visit(child);
        if (step == Walk::Stop) return;
        if (step == Walk::Continue && !child.children().empty()) stack.emplace_back(&child, 0);
    }
}

template <class Visit> void walkBelow(const SceneObject& top, Visit&& visit) {
    // Most walks start at an object with no children (showing or hiding a single label), and
    // those need no stack at all; the others rarely nest deeper than the room made at once.
    if (top.children().empty()) return;
    WalkStack stack;
    stack.reserve(16);
    walkBelow(top, visit, stack);
}

/// Visits every visible object below `top` (shown, with every object above it shown) in
/// hierarchy order. A hidden object's subtree is skipped whole, so no object asks up its chain
/// whether it is visible. The visitor returns a `Walk` (`SkipChildren` and `Stop` as for
/// walkBelow).
template <class Visit> void walkVisibleBelow(const SceneObject& top, Visit&& visit) {
    if (!top.visible()) return;
    walkBelow(top, [&](SceneObject& o) {
        if (!o.shownSelf()) return Walk::SkipChildren;
        return visit(o);
    });
}

} // namespace engine
