#pragma once
#include <string>

#include "engine/registry/FieldCodec.h"

namespace engine {

/// A click handler bound in the scene: an operation of some component, with at most one
/// argument (an integer, a number, a string or a boolean). Written in a scene as
/// {"target": "PATH#Type", "op": "Name", "arg": 1}.
struct ClickBinding {
    NOVELA_RECORD(ClickBinding)
public:
    Component* target = nullptr;
    std::string op;
    Value arg;

    /// Runs the bound operation.
    void invoke() const;
};

/// Like any record, but once the target is known the operation must exist and fit the argument.
template <> struct FieldCodec<ClickBinding> {
    static Value get(ClickBinding& f);
    static void set(ClickBinding& f, const Value& v, ValueContext& context);
};

} // namespace engine
