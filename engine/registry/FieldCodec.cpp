/*
 * Checks the shape of a generic Value and converts it to a colour or a point. Each setter assigns
 * its field only after every check has passed, so a refused value leaves the field as it was.
 */
#include "engine/registry/FieldCodec.h"

namespace engine {

// kindName() brings its own article, so WHAT needs one too: "expected a string, found an integer".
void throwExpected(const char* what, const Value& found) {
    throw FieldError(std::string("expected ") + what + ", found " + found.kindName());
}

void FieldCodec<Color>::set(Color& f, const Value& v, ValueContext&) {
    if (v.isString()) {
        auto parsed = Color::fromHex(v.asString());
        if (!parsed) throw FieldError("a colour is \"#rrggbb\" or \"#rrggbbaa\", found \"" + v.asString() + "\"");
        f = *parsed;
        return;
    }
    if (!v.isList() || v.asList().size() < 3 || v.asList().size() > 4) throwExpected("a colour", v);
    // Alpha stays 1 when the list has three channels: [1, 0, 0] becomes (1, 0, 0, 1).
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < v.asList().size(); ++i) {
        if (!v.asList()[i].isNumber()) throwExpected("a colour channel number", v.asList()[i]);
        channels[i] = float(v.asList()[i].asNumber());
    }
    f = {channels[0], channels[1], channels[2], channels[3]};
}

void FieldCodec<Vec2>::set(Vec2& f, const Value& v, ValueContext&) {
    // The size is tested first, so the indexing stays in range.
    if (!v.isList() || v.asList().size() != 2 || !v.asList()[0].isNumber() || !v.asList()[1].isNumber())
        throwExpected("a point [x, y]", v);
    f = {v.asList()[0].asNumber(), v.asList()[1].asNumber()};
}

void FieldCodec<Vec3>::set(Vec3& f, const Value& v, ValueContext&) {
    if (!v.isList() || v.asList().size() != 3) throwExpected("a point [x, y, z]", v);
    for (const Value& c : v.asList())
        if (!c.isNumber()) throwExpected("a point [x, y, z]", v);
    f = {v.asList()[0].asNumber(), v.asList()[1].asNumber(), v.asList()[2].asNumber()};
}

} // namespace engine
