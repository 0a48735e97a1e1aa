#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/InputEvent.h"

namespace engine {

/// One bindable control, named the way action set files write it: "<Mouse>/leftButton",
/// "<Touchscreen>/Press" or "<Keyboard>/KEY". Device and control names are read without regard
/// to case; keys use Input's names (isBindableKey: "space", "escape", "left", "a", "0", ...) and a
/// few common aliases ("enter", "leftArrow", "digit1", ...).
class ControlPath {
public:
    enum class Change { None, Pressed, Released };

    /// The control that TEXT names, or nothing when no control has that path.
    static std::optional<ControlPath> parse(std::string_view text);

    /// Whether an event presses or releases this control.
    Change changeFrom(const InputEvent& event) const;
    /// The path as it was written.
    const std::string& text() const { return text_; }
    /// The device it belongs to as paths name it: "Mouse", "Touchscreen" or "Keyboard".
    const char* deviceName() const;
    /// Whether two paths name the same control, however they were written.
    bool sameControl(const ControlPath& other) const { return device_ == other.device_ && key_ == other.key_; }

private:
    enum class Device { Mouse, Touchscreen, Keyboard };
    ControlPath(std::string text, Device device, std::string key)
        : text_(std::move(text)), device_(device), key_(std::move(key)) {}

    std::string text_;
    Device device_;
    std::string key_; // keyboard only: Input's key name
};

} // namespace engine
