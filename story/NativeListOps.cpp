/*
 * Works out the operators of ink expressions that involve lists. The entry point splits on arity:
 * one operand goes straight to the unary switch, while two are first sorted by kind, since a list
 * may be shifted by an Int or joined with a plain value by And and Or. Any other pairing must be
 * two lists and goes to the binary switch. Operands are only read, results are built as new
 * values, and an operator or kind that does not fit ends in a StoryError.
 */
#include "story/NativeListOps.h"

#include "story/InkList.h"
#include "story/Program.h"
#include "story/StoryError.h"

#include <string>

namespace story {
namespace {

[[noreturn]] void cannotMix(NativeOp op, const Value& a, const Value& b) {
    throw StoryError("cannot use " + std::string(nativeOpInfo(op).name) + " on " + valueKindName(a.kind) + " and " +
                     valueKindName(b.kind));
}

// Lets And and Or join a list with a plain value: an empty list or text counts as false, and so
// does the number 0.
bool truthOf(const Value& v) {
    switch (v.kind) {
    case ValueKind::List: return !v.isEmptyList();
    case ValueKind::String: return !v.text.empty();
    case ValueKind::Bool:
    case ValueKind::Int:
    case ValueKind::Float: return v.number != 0;
    default: throw StoryError(std::string("a ") + valueKindName(v.kind) + " has no truth to combine with a list");
    }
}

// A list that keeps these LISTs while it has no items.
InkList emptyOf(std::vector<std::int32_t> origins) { return InkList{{}, std::move(origins)}; }

// A negative item means there is none, so the minimum or maximum of an empty list becomes an empty
// list.
InkList single(std::int32_t item) {
    InkList l;
    if (item >= 0) l.items.push_back(item);
    return l;
}

// Every item of the list's LISTs, less those in the list when inverting.
InkList everyItem(const InkList& list, const Program& program, bool inverse) {
    InkList result;
    for (std::int32_t origin : list.originsIn(program)) {
        const ListOriginInfo& o = program.listOrigin(origin);
        // The items of a LIST have consecutive ids: firstItem 4 with itemCount 3 covers 4, 5 and
        // 6.
        for (std::int32_t item = o.firstItem; item < o.firstItem + o.itemCount; ++item)
            if (!(inverse && list.contains(item)) && !result.contains(item)) result.items.push_back(item);
    }
    return result;
}

// Each item moved by steps along its own LIST; items that fall off the end are dropped.
InkList moved(const InkList& list, double steps, const Program& program) {
    InkList result;
    for (std::int32_t item : list.items) {
        const ListItemInfo& info = program.listItem(item);
        // The target is found by value, not by position: an item of value 2 moved by 3 becomes the
        // item of value 5 in the same LIST.
        const std::int32_t to = program.listItemWithValue(info.origin, info.value + steps);
        if (to >= 0 && !result.contains(to)) result.items.push_back(to);
    }
    return result;
}

Value unary(NativeOp op, const InkList& x, const Program& program) {
    switch (op) {
    case NativeOp::Not: return Value::makeInt(x.items.empty() ? 1 : 0);
    case NativeOp::ListCount: return Value::makeInt(static_cast<double>(x.items.size()));
    case NativeOp::ListValue: {
        const std::int32_t max = x.maxItem(program);
        return Value::makeInt(max < 0 ? 0 : program.listItem(max).value);
    }
    case NativeOp::ListMin: return Value::makeList(single(x.minItem(program)));
    case NativeOp::ListMax: return Value::makeList(single(x.maxItem(program)));
    case NativeOp::ListAll: return Value::makeList(everyItem(x, program, false));
    case NativeOp::ListInvert: return Value::makeList(everyItem(x, program, true));
    default: throw StoryError("cannot perform operation " + std::string(nativeOpInfo(op).name) + " on List");
    }
}

Value binary(NativeOp op, const InkList& x, const InkList& y, const Program& program) {
    // Comparisons look at the ends of each list: all of x above all of y, and so on.
    auto value = [&](std::int32_t item) { return program.listItem(item).value; };
    switch (op) {
    case NativeOp::Add: {
        InkList result = x;
        for (std::int32_t item : y.items)
            if (!result.contains(item)) result.items.push_back(item);
        // The result takes its LISTs from x alone, even when y added items of others.
        result.origins = x.originsIn(program);
        return Value::makeList(std::move(result));
    }
    case NativeOp::Subtract: {
        // Keeping the LISTs of x matters when the last item goes: ListAll and ListInvert start
        // from them.
        InkList result = emptyOf(x.originsIn(program));
        for (std::int32_t item : x.items)
            if (!y.contains(item)) result.items.push_back(item);
        return Value::makeList(std::move(result));
    }
    case NativeOp::Intersect: {
        InkList result;
        for (std::int32_t item : x.items)
            if (y.contains(item)) result.items.push_back(item);
        return Value::makeList(std::move(result));
    }
    case NativeOp::Has:
    case NativeOp::Hasnt: {
        // An empty list on either side makes Has false and so Hasnt true.
        const bool has = !x.items.empty() && !y.items.empty() && x.containsAll(y);
        return Value::makeBool(op == NativeOp::Has ? has : !has);
    }
    case NativeOp::Equal:
    case NativeOp::NotEqual: {
        // Lists hold no item twice, so equal sizes and one containment check are enough; the order
        // of items plays no part.
        const bool same = x.items.size() == y.items.size() && x.containsAll(y);
        return Value::makeBool(op == NativeOp::Equal ? same : !same);
    }
    case NativeOp::Greater:
        // The empty cases come first because the ends below need an item on both sides. Two empty
        // lists give false.
        if (x.items.empty()) return Value::makeBool(false);
        if (y.items.empty()) return Value::makeBool(true);
        return Value::makeBool(value(x.minItem(program)) > value(y.maxItem(program)));
    case NativeOp::GreaterOrEqual:
        if (x.items.empty()) return Value::makeBool(false);
        if (y.items.empty()) return Value::makeBool(true);
        // Both ends are compared, so lists may overlap: values 2 and 3 against 1 and 3 pass here,
        // but fail Greater because 2 is not above 3.
        return Value::makeBool(value(x.minItem(program)) >= value(y.minItem(program)) &&
                               value(x.maxItem(program)) >= value(y.maxItem(program)));
    case NativeOp::Less:
        if (y.items.empty()) return Value::makeBool(false);
        if (x.items.empty()) return Value::makeBool(true);
        return Value::makeBool(value(x.maxItem(program)) < value(y.minItem(program)));
    case NativeOp::LessOrEqual:
        if (y.items.empty()) return Value::makeBool(false);
        if (x.items.empty()) return Value::makeBool(true);
        return Value::makeBool(value(x.maxItem(program)) <= value(y.maxItem(program)) &&
                               value(x.minItem(program)) <= value(y.minItem(program)));
    case NativeOp::And: return Value::makeBool(!x.items.empty() && !y.items.empty());
    case NativeOp::Or: return Value::makeBool(!x.items.empty() || !y.items.empty());
    default: throw StoryError("cannot perform operation " + std::string(nativeOpInfo(op).name) + " on List");
    }
}

} // namespace

Value NativeListOps::apply(NativeOp op, Value* args, const Program& program) {
    if (nativeOpInfo(op).arity == 1) return unary(op, args[0].list(), program);
    const Value& a = args[0];
    const Value& b = args[1];
    // Only a list on the left with an Int on the right shifts; an Int plus a list reaches
    // cannotMix.
    if ((op == NativeOp::Add || op == NativeOp::Subtract) && a.kind == ValueKind::List && b.kind == ValueKind::Int)
        return Value::makeList(moved(a.list(), op == NativeOp::Add ? b.number : -b.number, program));
    if ((op == NativeOp::And || op == NativeOp::Or) && (a.kind != ValueKind::List || b.kind != ValueKind::List)) {
        // Both sides are evaluated before combining, so a kind without truth throws even when the
        // other side would settle the answer.
        const bool x = truthOf(a), y = truthOf(b);
        return Value::makeBool(op == NativeOp::And ? x && y : x || y);
    }
    if (a.kind != ValueKind::List || b.kind != ValueKind::List) cannotMix(op, a, b);
    return binary(op, a.list(), b.list(), program);
}

} // namespace story
