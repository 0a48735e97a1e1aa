#pragma once

#include <cstdint>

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
};

/// True for the operators that take one operand.
constexpr bool isUnary(NativeOp op) {
    return op == NativeOp::Negate || op == NativeOp::Not || op == NativeOp::Floor || op == NativeOp::Ceiling ||
           op == NativeOp::Int || op == NativeOp::Float;
}

} // namespace story
