#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace story {

/// The built-in operators and functions a compiled story can call.
enum class NativeOp : std::uint8_t {
    Add,
    Subtract,
    Multiply,
    Divide,
    Mod,
    Negate,
    Equal,
    Greater,
    Less,
    GreaterOrEqual,
    LessOrEqual,
    NotEqual,
    Not,
    And,
    Or,
    Min,
    Max,
    Pow,
    Floor,
    Ceiling,
    Int,
    Float,
    Has,
    Hasnt,
    Intersect,
    ListMin,
    ListMax,
    ListAll,
    ListCount,
    ListValue,
    ListInvert,
};

/// A native operation as a compiled story writes it, and how many operands it takes.
struct NativeOpInfo {
    NativeOp op;
    std::string_view name;
    std::uint8_t arity;
};

/// Every native operation, in the order of NativeOp. The loader finds operations by these names
/// and error messages print them.
inline constexpr NativeOpInfo kNativeOps[] = {
    {NativeOp::Add, "+", 2},
    {NativeOp::Subtract, "-", 2},
    {NativeOp::Multiply, "*", 2},
    {NativeOp::Divide, "/", 2},
    {NativeOp::Mod, "%", 2},
    {NativeOp::Negate, "_", 1},
    {NativeOp::Equal, "==", 2},
    {NativeOp::Greater, ">", 2},
    {NativeOp::Less, "<", 2},
    {NativeOp::GreaterOrEqual, ">=", 2},
    {NativeOp::LessOrEqual, "<=", 2},
    {NativeOp::NotEqual, "!=", 2},
    {NativeOp::Not, "!", 1},
    {NativeOp::And, "&&", 2},
    {NativeOp::Or, "||", 2},
    {NativeOp::Min, "MIN", 2},
    {NativeOp::Max, "MAX", 2},
    {NativeOp::Pow, "POW", 2},
    {NativeOp::Floor, "FLOOR", 1},
    {NativeOp::Ceiling, "CEILING", 1},
    {NativeOp::Int, "INT", 1},
    {NativeOp::Float, "FLOAT", 1},
    {NativeOp::Has, "?", 2},
    {NativeOp::Hasnt, "!?", 2},
    {NativeOp::Intersect, "L^", 2},
    {NativeOp::ListMin, "LIST_MIN", 1},
    {NativeOp::ListMax, "LIST_MAX", 1},
    {NativeOp::ListAll, "LIST_ALL", 1},
    {NativeOp::ListCount, "LIST_COUNT", 1},
    {NativeOp::ListValue, "LIST_VALUE", 1},
    {NativeOp::ListInvert, "LIST_INVERT", 1},
};

/// True when kNativeOps holds every operation once, at the index of its enum value.
constexpr bool nativeOpsInEnumOrder() {
    for (std::size_t i = 0; i < std::size(kNativeOps); ++i)
        if (static_cast<std::size_t>(kNativeOps[i].op) != i) return false;
    return std::size(kNativeOps) == static_cast<std::size_t>(NativeOp::ListInvert) + 1;
}
static_assert(nativeOpsInEnumOrder(), "kNativeOps lists the operations in the order of NativeOp");

/// The table entry of op.
constexpr const NativeOpInfo& nativeOpInfo(NativeOp op) { return kNativeOps[static_cast<std::size_t>(op)]; }

} // namespace story
