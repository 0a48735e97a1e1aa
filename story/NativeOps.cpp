/*
 * Evaluates one operator or function call on one or two operands and returns a new value. The
 * apply step rejects operands that hold no usable value, hands anything involving a list to
 * NativeListOps, and otherwise finds the highest kind present and promotes the operands to it. The
 * shared kind then picks the numeric, string or divert target rules, so those helpers never see
 * mixed operands. An operator with no meaning for that kind ends in a StoryError.
 */
#include "story/NativeOps.h"

#include "story/NativeListOps.h"

#include "story/Program.h"
#include "story/StoryError.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace story {
namespace {

// Being noreturn lets the value-returning helpers end with this call after their switch, with no
// return statement.
[[noreturn]] void cannot(NativeOp op, ValueKind k) {
    throw StoryError("cannot perform operation " + std::string(nativeOpInfo(op).name) + " on " + valueKindName(k));
}

void promote(Value& v, ValueKind to, const Program& program) {
    if (v.kind == to) return;
    // Numeric kinds share the number field, so changing the label is the whole conversion: for 2 +
    // 0.5 the int 2 becomes a float with its number untouched.
    if (to == ValueKind::Int || to == ValueKind::Float) {
        v.kind = to;  // only bools reach here, already 0 or 1
        return;
    }
    // appendText reads v, so the text is built aside before kind and text change. This is how "a"
    // + 5 becomes "a5".
    if (to == ValueKind::String && v.isNumeric()) {
        std::string s;
        v.appendText(program, s);
        v.kind = ValueKind::String;
        v.text = std::move(s);
        return;
    }
    throw StoryError(std::string("cannot use a ") + valueKindName(v.kind) + " value where a " + valueKindName(to) +
                     " is expected");
}

Value numberUnary(NativeOp op, ValueKind kind, double x) {
    const bool isFloat = kind == ValueKind::Float;
    // Results keep the operand's kind for floats; int operands give ints, and FLOAT() always a float.
    auto result = [&](double r) { return (isFloat || op == NativeOp::Float) ? Value::makeFloat(r) : Value::makeNumber(r); };
    switch (op) {
    case NativeOp::Negate: return result(-x);
    case NativeOp::Not:
        if (isFloat) return Value::makeFloat(x == 0 ? 1 : 0);
        return Value::makeBool(x == 0);
    case NativeOp::Floor: return result(isFloat ? std::floor(x) : x);
    case NativeOp::Ceiling: return result(isFloat ? std::ceil(x) : x);
    // Rounds down rather than toward zero: INT(-2.5) gives -3.
    case NativeOp::Int: return Value::makeNumber(isFloat ? std::floor(x) : x);
    case NativeOp::Float: return Value::makeFloat(x);
    default: break;
    }
    cannot(op, kind);
}

Value numberBinary(NativeOp op, ValueKind kind, double x, double y) {
    const bool isFloat = kind == ValueKind::Float;
    switch (op) {
    case NativeOp::Add: return Value::makeNumber(x + y);
    case NativeOp::Subtract: return Value::makeNumber(x - y);
    case NativeOp::Multiply: return Value::makeNumber(x * y);
    // Int division rounds down as well: 7 / 2 gives 3 and -7 / 2 gives -4.
    case NativeOp::Divide: return Value::makeNumber(isFloat ? x / y : std::floor(x / y));
    // fmod takes the sign of the left operand, so -7 % 3 gives -1.
    case NativeOp::Mod: return Value::makeNumber(std::fmod(x, y));
    case NativeOp::Equal: return Value::makeBool(x == y);
    case NativeOp::Greater: return Value::makeBool(x > y);
    case NativeOp::Less: return Value::makeBool(x < y);
    case NativeOp::GreaterOrEqual: return Value::makeBool(x >= y);
    case NativeOp::LessOrEqual: return Value::makeBool(x <= y);
    case NativeOp::NotEqual: return Value::makeBool(x != y);
    case NativeOp::And: return Value::makeBool(x != 0 && y != 0);
    case NativeOp::Or: return Value::makeBool(x != 0 || y != 0);
    case NativeOp::Min: return Value::makeNumber(std::min(x, y));
    case NativeOp::Max: return Value::makeNumber(std::max(x, y));
    case NativeOp::Pow: return Value::makeNumber(std::pow(x, y));
    default: break;
    }
    cannot(op, kind);
}

Value stringBinary(NativeOp op, const std::string& x, const std::string& y) {
    switch (op) {
    case NativeOp::Add:
        // Doubling a string in a loop would otherwise take all memory in a few dozen steps.
        if (x.size() + y.size() > Value::maxStringBytes)
            throw StoryError("a string grew past " + std::to_string(Value::maxStringBytes >> 20) + " MB");
        return Value::makeString(x + y);
    case NativeOp::Equal: return Value::makeBool(x == y);
    case NativeOp::NotEqual: return Value::makeBool(x != y);
    // A substring test; an empty right operand is found in every string, so "?" is then true and
    // "!?" false.
    case NativeOp::Has: return Value::makeBool(x.find(y) != std::string::npos);
    case NativeOp::Hasnt: return Value::makeBool(x.find(y) == std::string::npos);
    default: break;
    }
    cannot(op, ValueKind::String);
}

} // namespace

Value NativeOps::apply(NativeOp op, Value* args, const Program& program) {
    const int count = nativeOpInfo(op).arity;
    // Starting at Int means bools are always promoted at least that far, so true + true gives 2.
    ValueKind kind = ValueKind::Int;
    bool anyList = false;
    for (int i = 0; i < count; ++i) {
        ValueKind k = args[i].kind;
        if (k == ValueKind::Void)
            throw StoryError("attempting to perform " + std::string(nativeOpInfo(op).name) +
                             " on a void value; did a function called here forget to return a value?");
        if (k == ValueKind::None || k == ValueKind::Tag) cannot(op, k);
        // Relies on ValueKind being declared in promotion order; reordering that enum would change
        // the results.
        if (k > kind) kind = k;
        anyList = anyList || k == ValueKind::List;
    }
    // Lists keep to rules of their own rather than being promoted.
    if (anyList) return NativeListOps::apply(op, args, program);
    // Overwrites the caller's operands. It has to come after the list branch, which needs them as
    // they were.
    for (int i = 0; i < count; ++i) promote(args[i], kind, program);

    switch (kind) {
    case ValueKind::Int:
    case ValueKind::Float:
        return count == 1 ? numberUnary(op, kind, args[0].number) : numberBinary(op, kind, args[0].number, args[1].number);
    case ValueKind::String:
        if (count == 1) cannot(op, kind);
        return stringBinary(op, args[0].text, args[1].text);
    case ValueKind::DivertTarget:
        if (op == NativeOp::Equal || op == NativeOp::NotEqual) {
            // Compares the paths' text, so two targets with different ids but the same path are
            // equal.
            bool same = program.text(program.divertTarget(args[0].id).path) ==
                        program.text(program.divertTarget(args[1].id).path);
            return Value::makeBool(op == NativeOp::Equal ? same : !same);
        }
        cannot(op, kind);
    default:
        cannot(op, kind);
    }
}

} // namespace story
