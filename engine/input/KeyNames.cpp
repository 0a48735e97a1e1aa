/*
 * Answers whether a name is in a fixed list, comparing exactly and with regard to case.
 */
#include "engine/input/KeyNames.h"

namespace engine {

bool isBindableKey(std::string_view name) {
    // Settles every one-character name here, so "A" is refused.
    if (name.size() == 1) return (name[0] >= 'a' && name[0] <= 'z') || (name[0] >= '0' && name[0] <= '9');
    for (std::string_view key : {"space", "escape", "return", "left", "right", "up", "down"})
        if (name == key) return true;
    return false;
}

bool isNamedAxis(std::string_view name) {
    for (std::string_view axis : kNamedAxes)
        if (name == axis) return true;
    return false;
}

} // namespace engine
