#include "engine/registry/FieldCodec.h"

namespace engine {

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
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < v.asList().size(); ++i) {
        if (!v.asList()[i].isNumber()) throwExpected("a colour channel number", v.asList()[i]);
        channels[i] = float(v.asList()[i].asNumber());
    }
    f = {channels[0], channels[1], channels[2], channels[3]};
}

void FieldCodec<Vec2>::set(Vec2& f, const Value& v, ValueContext&) {
    if (!v.isList() || v.asList().size() != 2 || !v.asList()[0].isNumber() || !v.asList()[1].isNumber())
        throwExpected("a point [x, y]", v);
    f = {v.asList()[0].asNumber(), v.asList()[1].asNumber()};
}

void FieldCodec<SceneObject*>::set(SceneObject*& f, const Value& v, ValueContext& context) {
    if (v.isNull()) {
        f = nullptr;
    } else if (v.isObject()) {
        f = v.asObject();
    } else if (v.isComponent()) {
        f = v.asComponent() ? &v.asComponent()->object() : nullptr;
    } else if (v.isString()) {
        context.whenObjectsExist([&f, path = v.asString(), &context] { f = &context.objectAt(path); });
    } else {
        throwExpected("an object path", v);
    }
}

Component& componentAt(const std::string& reference, ValueContext& context, const char* wanted,
                       bool (*fits)(Component*)) {
    const size_t hash = reference.find('#');
    const std::string path = reference.substr(0, hash);
    SceneObject& object = context.objectAt(path);
    if (hash != std::string::npos) {
        const std::string typeName = reference.substr(hash + 1);
        const TypeInfo* type = Registry::find(typeName);
        if (!type) throw FieldError("unknown component type " + typeName);
        Component* c = object.componentOfType(*type);
        if (!c) throw FieldError("no " + typeName + " on " + path);
        if (!fits(c)) throw FieldError(typeName + " is not a " + wanted);
        return *c;
    }
    // Without a type: the first fitting component on the object, then below it.
    Component* found = nullptr;
    std::function<void(const SceneObject&)> search = [&](const SceneObject& o) {
        for (auto& c : o.components())
            if (!found && fits(c.get())) found = c.get();
        for (auto& child : o.children())
            if (!found) search(*child);
    };
    search(object);
    if (!found) throw FieldError(std::string("no ") + wanted + " on " + path);
    return *found;
}

} // namespace engine
