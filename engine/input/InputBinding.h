#pragma once
#include <optional>
#include <string>

#include "engine/input/ControlPath.h"
#include "engine/registry/TypeInfo.h"

namespace engine {

/// One control bound to an action, as a set's text writes it; also the shape of a binding mask,
/// where the fields left empty match anything.
struct InputBinding {
    NOVELA_RECORD(InputBinding)
    /// The control path, "<Mouse>/leftButton".
    std::string path;
    /// The identifier the text gave it, or empty.
    std::string id;
    /// Binding groups joined by ';' (the control schemes it belongs to), or empty.
    std::string groups;
    /// The name of the action it is bound to.
    std::string action;

    /// The control that `path` names, or nothing when it names none.
    std::optional<ControlPath> control() const { return ControlPath::parse(path); }
    /// Whether this binding fits MASK: each field the mask gives is equal here (the path naming
    /// the same control, the group being one of these groups).
    bool matches(const InputBinding& mask) const;
};

} // namespace engine
