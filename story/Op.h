#pragma once

#include <cstdint>

namespace story {

/// What one content item of a container does when the runtime reaches it.
enum class OpCode : std::uint8_t {
    // Content that goes to the output stream or, inside an expression, to the evaluation stack.
    Text,
    Newline,
    Glue,
    Container,
    IntValue,
    FloatValue,
    BoolValue,
    DivertTargetValue,
    VariablePointerValue,
    Void,
    LegacyTag,
    // Control commands.
    EvalStart,
    EvalOutput,
    EvalEnd,
    Duplicate,
    PopEvaluatedValue,
    PopFunction,
    PopTunnel,
    BeginString,
    EndString,
    NoOp,
    ChoiceCount,
    Turns,
    TurnsSince,
    ReadCount,
    Random,
    SeedRandom,
    VisitIndex,
    SequenceShuffleIndex,
    StartThread,
    Done,
    End,
    BeginTag,
    EndTag,
    // Logic and flow.
    Native,
    Divert,
    ChoicePoint,
    VariableReference,
    ReadCountReference,
    VariableAssignment,
};

/// Bits of Op::flags for a divert.
enum DivertFlags : std::uint8_t {
    DivertConditional = 1,
    DivertPushes = 2,
    DivertTunnel = 4,
    DivertVariableTarget = 8,
};

/// Bits of Op::flags for a choice point, as the compiler writes them in "flg".
enum ChoiceFlags : std::uint8_t {
    ChoiceHasCondition = 1,
    ChoiceHasStartContent = 2,
    ChoiceHasChoiceOnlyContent = 4,
    ChoiceIsInvisibleDefault = 8,
    ChoiceOnceOnly = 16,
};

/// Bits of Op::flags for a variable assignment.
enum AssignFlags : std::uint8_t {
    AssignNewDeclaration = 1,
    AssignGlobalDeclaration = 2,
};

/// One content item, with every path already resolved to container and index.
/// Meaning of the fields by code:
///  Text/LegacyTag: a = string id.   Container: a = container id.
///  IntValue/FloatValue/BoolValue: number.   DivertTargetValue: a = divert target id.
///  VariablePointerValue: a = name id, target.index = context index.
///  Native: a = NativeOp.   Divert: target, or a = name id and target.container = global slot.
///  ChoicePoint: target, a = container whose visits make a once-only choice disappear.
///  VariableReference/VariableAssignment: a = name id, target.container = global slot or -1.
///  ReadCountReference: a = container id.
struct Op {
    OpCode code = OpCode::NoOp;
    std::uint8_t flags = 0;
    std::int32_t a = 0;
    union {
        double number;
        struct {
            std::int32_t container;
            std::int32_t index;
        } target;
    };

    Op() : number(0) {}
};

} // namespace story
