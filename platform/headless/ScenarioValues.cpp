/*
 * Converts the words of a scenario line to engine values, compares such values for the checks, and
 * joins words back into text for messages. Whether a token was quoted is respected throughout, as
 * it separates a string from a number, boolean or none.
 */
#include "platform/headless/ScenarioValues.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace headless {

using engine::Value;

// Integers are tried before decimals, so 3 keeps its integer type and 3.5 falls through to double.
Value literal(const Token& t) {
    if (t.quoted) return t.text;
    if (t.text == "true") return true;
    if (t.text == "false") return false;
    if (t.text == "none") return {};
    if (auto i = number<std::int64_t>(t.text)) return *i;
    // "nan" and "inf" read as doubles, but no field, argument or duration means either.
    if (auto d = number<double>(t.text); d && std::isfinite(*d)) return *d;
    throw CommandError("bad value " + t.text + " (an integer, a decimal number, true, false or a \"string\")");
}

bool flag(const Token& t) {
    if (!t.quoted && t.text == "true") return true;
    if (!t.quoted && t.text == "false") return false;
    throw CommandError("expected true or false, found " + t.text);
}

// An empty result means the operator does not apply to this pair of types, which differs from a
// comparison that is false.
std::optional<bool> compare(const Value& found, const std::string& op, const Value& expected) {
    auto order = [&](auto a, auto b) -> std::optional<bool> {
        if (op == "==") return a == b;
        if (op == "!=") return a != b;
        if (op == "<") return a < b;
        if (op == "<=") return a <= b;
        if (op == ">") return a > b;
        if (op == ">=") return a >= b;
        return std::nullopt;
    };
    if (found.isNumber() && expected.isNumber()) {
        if (op == "~=") {
            const double a = found.asNumber(), b = expected.asNumber();
            // The tolerance is relative: 1000 and 1000.0000005 differ by 5e-7, within 1e-6, and
            // match. Next to zero it shrinks away, so 0 and 1e-12 do not. The equality test first
            // also accepts two equal infinities, whose difference is not a number.
            return a == b || std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b));
        }
        // Two integers are compared as integers, since large ones would lose digits as doubles.
        if (found.isInt() && expected.isInt()) return order(found.asInt(), expected.asInt());
        return order(found.asNumber(), expected.asNumber());
    }
    if (found.isString() && expected.isString()) return order(found.asString(), expected.asString());
    // Booleans have no order here, so < and its kin fall through to the empty result.
    if (found.isBool() && expected.isBool() && (op == "==" || op == "!="))
        return (found.asBool() == expected.asBool()) == (op == "==");
    if ((op == "==" || op == "!=") && (expected.isNull() || expected.isString()) &&
        (found.isNull() || found.isObject() || found.isComponent())) {
        // A reference compares with none, or with a path its object matches.
        const engine::SceneObject* o = found.isObject()       ? found.asObject()
                                       : found.isComponent() ? (found.asComponent() ? &found.asComponent()->object() : nullptr)
                                                             : nullptr;
        // A component reference that yields no component counts as none. A missing object matches
        // no path, so != with a path holds for it.
        const bool same = expected.isNull() ? o == nullptr : (o && o->matches(expected.asString()));
        return same == (op == "==");
    }
    return std::nullopt;
}

// Quotes are put back around quoted words, but escapes are not restored. A start at or past the
// end gives an empty string.
std::string joined(const Args& words, size_t from) {
    std::string s;
    for (size_t i = from; i < words.size(); ++i)
        s += (i > from ? " " : "") + (words[i].quoted ? "\"" + words[i].text + "\"" : words[i].text);
    return s;
}

} // namespace headless
