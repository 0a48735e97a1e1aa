#pragma once
#include <string>

#include "engine/core/Vec2.h"

namespace engine {

/// One change of an input device, as a front end or the scenario runner reports it.
/// Positions are canvas points (reference pixels from the top left).
struct InputEvent {
    enum class Kind { MouseMove, MouseDown, MouseUp, TouchDown, TouchMove, TouchUp, KeyDown, KeyUp };
    Kind kind;
    Vec2 position;
    std::string key; // key events: "space", "escape", "a", "left", ...

    bool isPointer() const { return kind != Kind::KeyDown && kind != Kind::KeyUp; }
    bool isPress() const { return kind == Kind::MouseDown || kind == Kind::TouchDown; }
    bool isRelease() const { return kind == Kind::MouseUp || kind == Kind::TouchUp; }
};

} // namespace engine
