#pragma once
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/input/InputEvent.h"

namespace engine {

/// The input devices: mouse (position, left button), touch screen (press, position) and
/// keyboard (keys by name). Front ends queue events between frames; the first phase of a frame
/// takes them in, so components poll a steady state during the frame and a press followed by a
/// release within one frame still counts.
class Input {
public:
    /// Queues an event for the next frame.
    void queue(InputEvent event) { pending_.push_back(std::move(event)); }
    /// Takes in the queued events (the frame's first phase).
    void beginFrame();
    /// The events taken in this frame, in the order they happened.
    const std::vector<InputEvent>& frameEvents() const { return frame_; }

    /// Whether the key went down in this frame.
    bool keyDown(const std::string& key) const { return wentDown_.has(key); }
    /// Whether the key is held.
    bool keyHeld(const std::string& key) const { return held_.has(key); }
    /// The value of a named axis from -1 to 1. "Horizontal": left/right arrows and A/D, unless
    /// held at a value by setAxis.
    double axis(const std::string& axis) const;
    /// Holds a named axis at a value until set again (the scenario runner's `axis`).
    void setAxis(const std::string& axis, double value) { heldAxes_[axis] = value; }

    /// The pointer's last position: the mouse, or the last touch.
    Vec2 mousePosition() const { return pointer_; }
    bool mouseButtonHeld() const { return mouseHeld_; }
    bool touchHeld() const { return touchHeld_; }
    /// Where the touch screen was last pressed or moved to.
    Vec2 touchPosition() const { return touch_; }

private:
    /// The few keys held or pressed at once, in a list that keeps its room: a keyboard holds a
    /// handful at a time, and a set would make and free a node at every press.
    class Keys {
    public:
        bool has(const std::string& key) const { return std::find(keys_.begin(), keys_.end(), key) != keys_.end(); }
        /// False when the key was there already.
        bool add(const std::string& key) {
            if (has(key)) return false;
            keys_.push_back(key);
            return true;
        }
        void remove(const std::string& key) { std::erase(keys_, key); }
        void clear() { keys_.clear(); }

    private:
        std::vector<std::string> keys_;
    };

    std::vector<InputEvent> pending_;
    std::vector<InputEvent> frame_;
    Keys held_;
    Keys wentDown_;
    std::map<std::string, double> heldAxes_;
    Vec2 pointer_;
    Vec2 touch_;
    bool mouseHeld_ = false;
    bool touchHeld_ = false;
};

} // namespace engine
