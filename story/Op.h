#pragma once

#include <cstdint>

namespace story {

/// What one content item of a container does when the runtime reaches it. Content comes first:
/// everything before EvalStart goes to the output or the evaluation stack as it is.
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
    ListValue,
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
    ListFromInt,
    ListRange,
    ListRandom,
    // Logic and flow.
    Native,
    Divert,
    ChoicePoint,
    VariableReference,
    ReadCountReference,
    VariableAssignment,
    CallExternal,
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

/// One content item, with every path already resolved. Twelve bytes, since a big story holds
/// half a million of them; what does not fit lives in the Program's side tables.
/// Meaning of a and b by code:
///  Text, Newline, LegacyTag: a = string id.   Container: a = container id.
///  IntValue, FloatValue: a = number id.   BoolValue: a = 0 or 1.
///  DivertTargetValue: a = divert target id.   VariablePointerValue: a = name id, b = context index.
///  Native: a = NativeOp.   ChoicePoint: a = choice point id.   ReadCountReference: a = container id.
///  ListValue: a = list literal id.   CallExternal: a = external id, b = number of arguments.
///  Divert: a = container, b = index; with DivertVariableTarget a = name id, b = global slot.
///  VariableReference, VariableAssignment: a = name id, b = global slot or -1.
struct Op {
    OpCode code = OpCode::NoOp;
    std::uint8_t flags = 0;
    std::int32_t a = 0;
    std::int32_t b = 0;
};

static_assert(sizeof(Op) == 12, "ops are packed for big stories");

} // namespace story
