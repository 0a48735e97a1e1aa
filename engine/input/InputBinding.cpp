/*
 * Compares a binding with a mask field by field, skipping the fields the mask leaves empty.
 */
#include "engine/input/InputBinding.h"

#include "engine/scene/Describe.h"

#include <sstream>

namespace engine {

void InputBinding::describe(Describe<InputBinding>& d) {
    d.field("path", &InputBinding::path)
        .field("id", &InputBinding::id)
        .field("groups", &InputBinding::groups)
        .field("action", &InputBinding::action);
}

NOVELA_REGISTER_RECORD(InputBinding)

bool InputBinding::matches(const InputBinding& mask) const {
    if (!mask.path.empty()) {
        // A path that names no control, on either side, never matches.
        const auto mine = control();
        const auto wanted = mask.control();
        if (!mine || !wanted || !mine->sameControl(*wanted)) return false;
    }
    if (!mask.id.empty() && mask.id != id) return false;
    if (!mask.action.empty() && mask.action != action) return false;
    if (!mask.groups.empty()) {
        // Groups "Desktop;Touch" fit the mask "Touch". The mask's own text is not split, so a mask
        // of "Desktop;Touch" fits neither part.
        std::istringstream in(groups);
        bool found = false;
        for (std::string g; std::getline(in, g, ';');) found = found || g == mask.groups;
        if (!found) return false;
    }
    return true;
}

} // namespace engine
