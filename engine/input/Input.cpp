#include "engine/input/Input.h"

#include <algorithm>

#include "engine/input/KeyNames.h"

namespace engine {

void Input::beginFrame() {
    frame_.swap(pending_);
    pending_.clear();
    wentDown_.clear();
    for (const InputEvent& e : frame_) {
        switch (e.kind) {
        case InputEvent::Kind::MouseMove: pointer_ = e.position; break;
        case InputEvent::Kind::MouseDown: pointer_ = e.position; mouseHeld_ = true; break;
        case InputEvent::Kind::MouseUp: pointer_ = e.position; mouseHeld_ = false; break;
        case InputEvent::Kind::TouchDown: pointer_ = touch_ = e.position; touchHeld_ = true; break;
        case InputEvent::Kind::TouchMove: pointer_ = touch_ = e.position; break;
        case InputEvent::Kind::TouchUp: pointer_ = touch_ = e.position; touchHeld_ = false; break;
        case InputEvent::Kind::KeyDown:
            // A repeated KeyDown for a held key is no new press; a down and up within one frame
            // leave the key in wentDown_ but not in held_.
            if (held_.add(e.key)) wentDown_.add(e.key);
            break;
        case InputEvent::Kind::KeyUp: held_.remove(e.key); break;
        }
    }
}

double Input::axis(const std::string& axis) const {
    if (auto it = heldAxes_.find(axis); it != heldAxes_.end()) return std::clamp(it->second, -1.0, 1.0);
    if (axis != kHorizontalAxis) return 0;
    const bool left = keyHeld("left") || keyHeld("a");
    const bool right = keyHeld("right") || keyHeld("d");
    return (right ? 1.0 : 0.0) - (left ? 1.0 : 0.0);
}

} // namespace engine
