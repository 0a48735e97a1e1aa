/*
 * Reads colours and points from generic values, and words mismatches as FieldErrors. Each setter
 * here checks the whole value before assigning, so a refused one leaves the field unchanged.
 */
#include "engine/registry/FieldCodec.h"

#include "engine/core/NumberText.h"

namespace engine {

void throwExpected(const char* what, const Value& found) {
    throw FieldError(std::string("expected ") + what + ", found " + found.kindName());
}

void throwNotOneOf(std::span<const std::string_view> words, const Value& found) {
    std::string list;
    // The separator goes in front of each word but the first, giving "a", "b" without a trailing
    // comma.
    for (std::size_t i = 0; i < words.size(); ++i) list += (i ? ", \"" : "\"") + std::string(words[i]) + "\"";
    // A string is quoted as it was found; for other kinds only the kind is named.
    throw FieldError("expected one of " + list + ", found " +
                     (found.isString() ? "\"" + found.asString() + "\"" : found.kindName()));
}

void FieldCodec<Color>::set(Color& f, const Value& v, ValueContext&) {
    if (v.isString()) {
        auto parsed = Color::fromHex(v.asString());
        if (!parsed) throw FieldError("a colour is \"#rrggbb\" or \"#rrggbbaa\", found \"" + v.asString() + "\"");
        f = *parsed;
        return;
    }
    if (!v.isList() || v.asList().size() < 3 || v.asList().size() > 4) throwExpected("a colour", v);
    // The fourth entry stays 1 when the list has only three, so [1, 0, 0] becomes opaque red.
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < v.asList().size(); ++i) {
        const Value& channel = v.asList()[i];
        if (!channel.isNumber()) throwExpected("a colour channel number", channel);
        // A channel is a fraction: 255 for full red is the usual slip, and would draw as white.
        if (!(channel.asNumber() >= 0 && channel.asNumber() <= 1))
            throw FieldError("a colour channel is a fraction from 0 to 1, found " + numberText(channel.asNumber()));
        // Collected in a local array, so a bad later channel cannot leave the colour half written.
        channels[i] = float(channel.asNumber());
    }
    f = {channels[0], channels[1], channels[2], channels[3]};
}

void FieldCodec<Vec2>::set(Vec2& f, const Value& v, ValueContext&) {
    // The size test comes first: entries 0 and 1 are read only once the list is known to hold two.
    if (!v.isList() || v.asList().size() != 2 || !v.asList()[0].isNumber() || !v.asList()[1].isNumber())
        throwExpected("a point [x, y]", v);
    f = {v.asList()[0].asNumber(), v.asList()[1].asNumber()};
}

void FieldCodec<Vec3>::set(Vec3& f, const Value& v, ValueContext&) {
    if (!v.isList() || v.asList().size() != 3) throwExpected("a point [x, y, z]", v);
    for (const Value& c : v.asList())
        if (!c.isNumber()) throwExpected("a point [x, y, z]", v);
    // throwExpected never returns, so three numbers are certain here.
    f = {v.asList()[0].asNumber(), v.asList()[1].asNumber(), v.asList()[2].asNumber()};
}

} // namespace engine
