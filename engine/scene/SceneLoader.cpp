#include "engine/scene/SceneLoader.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/core/TextPosition.h"
#include "engine/core/WholeFile.h"
#include "engine/registry/FieldCodec.h"
#include "engine/registry/Registry.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

/// Lists and objects nested deeper than the bound; the parser takes any depth, but turning the
/// tree into values and building objects from it recurse, so a hostile file must stop here.
struct TooDeep {};

Value toValue(const Json& j, int depth) {
    if (depth > SceneLoader::kMaxNesting) throw TooDeep{};
    switch (j.type()) {
    case Json::value_t::null: return {};
    case Json::value_t::boolean: return j.get<bool>();
    case Json::value_t::number_integer: return j.get<std::int64_t>();
    case Json::value_t::number_unsigned: return std::int64_t(j.get<std::uint64_t>());
    case Json::value_t::number_float: return j.get<double>();
    case Json::value_t::string: return j.get<std::string>();
    case Json::value_t::array: {
        Value::List list;
        list.reserve(j.size());
        for (auto& e : j) list.push_back(toValue(e, depth + 1));
        return list;
    }
    case Json::value_t::object: {
        Value::Map map;
        map.reserve(j.size());
        for (auto& [k, v] : j.items()) map.emplace_back(k, toValue(v, depth + 1));
        return map;
    }
    default: return {};
    }
}

/// The entry KEY of a JSON object, or null.
const Value* entry(const Value& object, std::string_view key) {
    for (const auto& [k, v] : object.asMap())
        if (k == key) return &v;
    return nullptr;
}

/// Where the loader is, so that every message can say so. It holds the object and the parts of
/// the field's name, and spells the place out only when a message needs it: building a scene
/// visits thousands of places and reports at most one.
struct Place {
    const SceneObject* object = nullptr; // null (or the root): the scene itself
    bool unnamedChild = false;           // a child of `object` whose name is missing
    std::string_view fieldOwner;         // "rect", a component type, or empty
    std::string_view field;

    Place(const SceneObject* at = nullptr, bool unnamed = false, std::string_view owner = {}, std::string_view name = {})
        : object(at), unnamedChild(unnamed), fieldOwner(owner), field(name) {}

    std::string describe() const {
        const bool top = !object || !object->parent();
        std::string s = top ? std::string() : object->path();
        if (unnamedChild) s += top ? "?" : "/?";
        if (s.empty()) s = "scene";
        if (!field.empty()) {
            s += ": field ";
            if (!fieldOwner.empty()) s += std::string(fieldOwner) + ".";
            s += field;
        }
        return s;
    }
};

class Builder : public ValueContext {
public:
    Builder(std::string file, Scene& scene) : file_(std::move(file)), scene_(scene) {}

    void build(const Value& root) {
        if (!root.isMap()) fail(Place(), "the file must hold an object with \"objects\"");
        for (auto& [key, v] : root.asMap())
            if (key != "objects") fail(Place(), "unknown key \"" + key + "\"");
        const Value* objects = entry(root, "objects");
        if (!objects || !objects->isList()) fail(Place(), "\"objects\" must be a list");
        for (auto& o : objects->asList()) object(o, scene_.root());
        for (auto& d : deferred_) {
            try {
                d.step();
            } catch (const FieldError& e) {
                fail(d.place, e.what());
            }
        }
    }

    SceneObject& objectAt(const std::string& path) override {
        if (auto* o = scene_.findIncludingHidden(path)) return *o;
        throw FieldError("no object " + path + " in the scene");
    }
    void whenObjectsExist(std::function<void()> step) override { deferred_.push_back({here_, std::move(step)}); }
    Assets& assets() override { return scene_.engine().assets(); }

private:
    struct Deferred {
        Place place;
        std::function<void()> step;
    };

    [[noreturn]] void fail(const Place& place, const std::string& why) const {
        throw SceneError(file_ + ": " + place.describe() + ": " + why);
    }

    void object(const Value& j, SceneObject& parent) {
        if (!j.isMap()) fail({&parent}, "an object must be a JSON object");
        const Value* name = entry(j, "name");
        if (!name || !name->isString()) fail({&parent, true}, "every object needs a \"name\" string");
        SceneObject& o = parent.addChild(name->asString());
        here_ = {&o};
        for (auto& [key, v] : j.asMap()) {
            if (key == "name") continue;
            if (key == "shown") {
                if (!v.isBool()) fail({&o, false, {}, "shown"}, "expected a boolean");
                o.setShown(v.asBool());
            } else if (key == "rect") {
                rect(v, o);
            } else if (key == "position") {
                here_.field = "position";
                setField(o.transform().position, v);
            } else if (key == "components") {
                if (!v.isList()) fail({&o, false, {}, "components"}, "expected a list");
                for (auto& c : v.asList()) component(c, o);
            } else if (key == "children") {
                if (!v.isList()) fail({&o, false, {}, "children"}, "expected a list");
                for (auto& c : v.asList()) object(c, o);
                here_ = {&o};
            } else {
                fail({&o}, "unknown key \"" + key + "\"");
            }
        }
    }

    void rect(const Value& j, SceneObject& o) {
        if (!j.isMap()) fail({&o, false, {}, "rect"}, "expected an object");
        Transform& t = o.transform();
        t.isRect = true;
        for (auto& [key, v] : j.asMap()) {
            here_ = {&o, false, "rect", key};
            if (key == "anchor") {
                setField(t.anchorMin, v);
                t.anchorMax = t.anchorMin;
            } else if (key == "anchorMin") setField(t.anchorMin, v);
            else if (key == "anchorMax") setField(t.anchorMax, v);
            else if (key == "pivot") setField(t.pivot, v);
            else if (key == "position") setField(t.position, v);
            else if (key == "size") setField(t.size, v);
            else fail(here_, "unknown key \"" + key + "\"");
        }
        here_ = {&o};
    }

    void component(const Value& j, SceneObject& o) {
        here_ = {&o};
        const Value* typeEntry = j.isMap() ? entry(j, "type") : nullptr;
        if (!typeEntry || !typeEntry->isString()) fail(here_, "a component needs a \"type\" string");
        const std::string& typeName = typeEntry->asString();
        const TypeInfo* type = Registry::find(typeName);
        if (!type || !type->isComponent) fail(here_, "unknown component " + typeName);
        if (!type->make) fail(here_, typeName + " cannot be placed in a scene");
        Component& c = o.addComponent(type->make());
        for (auto& [key, v] : j.asMap()) {
            if (key == "type") continue;
            here_ = {&o, false, typeName, key};
            const FieldInfo* field = type->field(key);
            if (!field) fail(here_, "unknown field of " + typeName);
            try {
                field->set(type->self(&c), v, *this);
            } catch (const FieldError& e) {
                fail(here_, e.what());
            }
        }
        here_ = {&o};
    }

    template <class T> void setField(T& target, const Value& v) {
        try {
            FieldCodec<T>::set(target, v, *this);
        } catch (const FieldError& e) {
            fail(here_, e.what());
        }
    }

    std::string file_;
    Scene& scene_;
    Place here_;
    std::vector<Deferred> deferred_;
};

} // namespace

/// The file as plain values, converted once from the parser's tree, so that building a scene
/// hands each field its value without converting or copying it.
struct SceneFile::Document {
    Value root;
};

SceneFile::SceneFile(std::string file, std::unique_ptr<Document> document)
    : file_(std::move(file)), document_(std::move(document)) {}

SceneFile::~SceneFile() = default;

std::shared_ptr<const SceneFile> SceneLoader::read(const std::string& file, const std::string& fullPath) {
    std::string text;
    try {
        text = readWholeFile(fullPath, kMaxSceneBytes);
    } catch (const FileError& e) {
        throw SceneError(file + ": " + e.what());
    }
    return parse(file, text);
}

std::shared_ptr<const SceneFile> SceneLoader::parse(const std::string& file, const std::string& text) {
    auto document = std::make_unique<SceneFile::Document>();
    try {
        document->root = toValue(Json::parse(text), 0);
    } catch (const Json::parse_error& e) {
        throw SceneError(file + ": JSON syntax error at " + lineAndColumn(text, e.byte));
    } catch (const TooDeep&) {
        throw SceneError(file + ": lists and objects nested deeper than " + std::to_string(SceneLoader::kMaxNesting) +
                         " levels");
    }
    return std::shared_ptr<const SceneFile>(new SceneFile(file, std::move(document)));
}

std::unique_ptr<Scene> SceneLoader::build(const SceneFile& source, const std::string& name, int buildIndex,
                                          Engine& engine) {
    auto scene = std::make_unique<Scene>(name, buildIndex, engine);
    Builder(source.file(), *scene).build(source.document_->root);
    return scene;
}

std::unique_ptr<Scene> SceneLoader::load(const std::string& file, const std::string& fullPath, const std::string& name,
                                         int buildIndex, Engine& engine) {
    return build(*read(file, fullPath), name, buildIndex, engine);
}

std::unique_ptr<Scene> SceneLoader::fromText(const std::string& file, const std::string& text,
                                             const std::string& name, int buildIndex, Engine& engine) {
    return build(*parse(file, text), name, buildIndex, engine);
}

} // namespace engine
