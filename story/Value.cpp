/*
 * Builds, compares and prints runtime values. Bools, ints and floats share one double and differ
 * only by kind, while a list is kept packed in the text field. Equality and the empty check
 * therefore work on the packed form, and only printing or an explicit list() unpacks it.
 */
#include "story/Value.h"

#include "story/InkList.h"
#include "story/JsNumber.h"
#include "story/Program.h"
#include "story/NotANumberError.h"

#include <cmath>

namespace story {

const char* valueKindName(ValueKind k) {
    switch (k) {
    case ValueKind::Bool: return "Bool";
    case ValueKind::Int: return "Int";
    case ValueKind::Float: return "Float";
    case ValueKind::List: return "List";
    case ValueKind::String: return "String";
    case ValueKind::DivertTarget: return "DivertTarget";
    case ValueKind::VariablePointer: return "VariablePointer";
    case ValueKind::Void: return "Void";
    case ValueKind::Tag: return "Tag";
    case ValueKind::None: return "nothing";
    }
    // Reached only by a number outside the enum, since each kind returns above.
    return "?";
}

Value Value::makeNumber(double n) {
    // A result of 2.0 becomes an Int and 2.5 a Float; NaN fits neither and stops here.
    if (std::isnan(n)) throw NotANumberError("arithmetic gave no number (NaN), as when dividing zero by zero");
    return JsNumber::isInteger(n) ? makeInt(n) : makeFloat(n);
}

Value Value::makeList(const InkList& list) {
    Value v;
    v.kind = ValueKind::List;
    list.pack(v.text);
    return v;
}

InkList Value::list() const { return InkList::unpack(text); }

bool Value::isEmptyList() const { return InkList::packedIsEmpty(text); }

bool Value::sameAs(const Value& other) const {
    // Kinds are not promoted here: Int 1 and Float 1 differ.
    if (kind != other.kind) return false;
    switch (kind) {
    case ValueKind::String:
    case ValueKind::Tag:
    // For lists this relies on equal lists packing to identical bytes.
    case ValueKind::List: return text == other.text;
    case ValueKind::DivertTarget: return id == other.id;
    case ValueKind::VariablePointer: return id == other.id && context == other.context;
    // None and Void also land here and match through their default number 0.
    default: return number == other.number;
    }
}

void Value::appendText(const Program& program, std::string& out) const {
    switch (kind) {
    case ValueKind::Bool:
        out += number != 0 ? "true" : "false";
        break;
    case ValueKind::Int:
    case ValueKind::Float:
        JsNumber::append(number, out);
        break;
    case ValueKind::String:
        out += text;
        break;
    case ValueKind::List:
        list().appendText(program, out);
        break;
    case ValueKind::Tag:
        out += "# ";
        out += text;
        break;
    case ValueKind::DivertTarget:
        out += "DivertTargetValue(";
        out += program.text(program.divertTarget(id).path);
        out += ')';
        break;
    case ValueKind::VariablePointer:
        out += "VariablePointerValue(";
        out += program.name(id);
        out += ')';
        break;
    // An unset variable prints as nothing at all, not as an error.
    case ValueKind::None:
    case ValueKind::Void:
        break;
    }
}

} // namespace story
