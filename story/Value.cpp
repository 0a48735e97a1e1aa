/*
 * Picks the kind of a computed number and prints values as text, looking up names and divert paths
 * in the program by id.
 */
#include "story/Value.h"

#include "story/JsNumber.h"
#include "story/Program.h"
#include "story/NotANumberError.h"

#include <cmath>

namespace story {

Value Value::makeNumber(double n) {
    // Rejected here so that NaN never gets into a value made by this function.
    if (std::isnan(n)) throw NotANumberError("arithmetic gave no number (NaN), as when dividing zero by zero");
    // The result alone decides the kind, not the operands: 7.5 - 0.5 gives the int 7, while 7 / 2
    // gives the float 3.5.
    return JsNumber::isInteger(n) ? makeInt(n) : makeFloat(n);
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
    // Neither kind prints anything, so an unset variable adds no text.
    case ValueKind::None:
    case ValueKind::Void:
        break;
    }
}

} // namespace story
