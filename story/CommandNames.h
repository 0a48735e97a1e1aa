#pragma once

#include "story/Op.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace story {

/// The names a compiled story's JSON gives what it does: the plain strings of a container
/// that are commands or operators, and the keys of its content objects.
class CommandNames {
public:
    /// What a key of a content object says.
    enum class Key : std::uint8_t {
        // Keys that make the object one command; their value is a string.
        Divert, FunctionCall, TunnelCall, DivertTarget, VariablePointer, Choice,
        VariableReference, ReadCount, GlobalAssignment, TempAssignment, LegacyTag, External,
        // A list value; its value is an object of items.
        ListValue,
        // Modifiers of a command.
        Conditional, VariableDivert, Reassignment, ChoiceFlags, ContextIndex, ExternalArgs, ListOrigins,
        // What the closing object of a container holds.
        CountFlags, Name,
        // Anything else names a child container.
        Other,
    };

    /// True for the keys that make an object one command.
    static constexpr bool isCommand(Key k) { return k <= Key::External; }
    /// What this object key says; Other for the name of a child container.
    static Key keyOf(std::string_view key);
    /// The key as a story writes it ("->" for Divert); empty for Other.
    static std::string_view nameOf(Key key);
    /// The op a plain string of a container stands for, when it is a command or an operator.
    static std::optional<Op> commandOf(std::string_view s);
};

} // namespace story
