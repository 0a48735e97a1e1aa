/*
 * Turns a written control path into a device and, for the keyboard, a key name, then tells whether
 * a device event presses or releases that control. Names are lowercased before they are compared,
 * so differences of case and alias end at parsing. Matching an event afterwards needs only the
 * device, the event's kind and the key.
 */
#include "engine/input/ControlPath.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/input/KeyNames.h"

namespace engine {
namespace {

std::string lowered(std::string_view text) {
    std::string s(text);
    // std::tolower is undefined for negative values other than EOF, which a plain char may hold,
    // hence the unsigned char parameter.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// Input's key name for a control name, or "" for a name that is no key we can receive.
std::string keyName(const std::string& control) {
    if (isBindableKey(control)) return control;
    static const std::map<std::string, std::string> aliases = {
        {"esc", "escape"},      {"enter", "return"}, {"leftarrow", "left"},
        {"rightarrow", "right"}, {"uparrow", "up"},   {"downarrow", "down"},
    };
    if (auto it = aliases.find(control); it != aliases.end()) return it->second;
    // "digit7" gives "7"; the length is checked first, so index 5 exists and "digit12" is refused.
    if (control.size() == 6 && control.starts_with("digit") && std::isdigit(static_cast<unsigned char>(control[5])))
        return control.substr(5);
    return {};
}

} // namespace

std::optional<ControlPath> ControlPath::parse(std::string_view text) {
    const size_t close = text.find(">/");
    // With '<' in front, ">/" can only be found at 1 or later, so close - 1 below cannot wrap;
    // "<>/a" yields an empty device name and ends as nullopt.
    if (text.empty() || text.front() != '<' || close == std::string_view::npos) return std::nullopt;
    const std::string device = lowered(text.substr(1, close - 1));
    const std::string control = lowered(text.substr(close + 2));
    if (device == "mouse" && control == "leftbutton") return ControlPath(std::string(text), Device::Mouse, {});
    if (device == "touchscreen" && control == "press") return ControlPath(std::string(text), Device::Touchscreen, {});
    if (device == "keyboard") {
        std::string key = keyName(control);
        if (!key.empty()) return ControlPath(std::string(text), Device::Keyboard, std::move(key));
    }
    return std::nullopt;
}

const char* ControlPath::deviceName() const {
    switch (device_) {
    case Device::Mouse: return "Mouse";
    case Device::Touchscreen: return "Touchscreen";
    case Device::Keyboard: break;
    }
    return "Keyboard";
}

ControlPath::Change ControlPath::changeFrom(const InputEvent& event) const {
    using Kind = InputEvent::Kind;
    switch (device_) {
    case Device::Mouse:
        if (event.kind == Kind::MouseDown) return Change::Pressed;
        if (event.kind == Kind::MouseUp) return Change::Released;
        break;
    case Device::Touchscreen:
        if (event.kind == Kind::TouchDown) return Change::Pressed;
        if (event.kind == Kind::TouchUp) return Change::Released;
        break;
    case Device::Keyboard:
        // The comparison is exact, so the event has to carry the same key name that parsing
        // stored.
        if (event.key != key_) break;
        if (event.kind == Kind::KeyDown) return Change::Pressed;
        if (event.kind == Kind::KeyUp) return Change::Released;
        break;
    }
    return Change::None;
}

} // namespace engine
