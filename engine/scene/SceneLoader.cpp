#include "engine/scene/SceneLoader.h"

#include <limits>
#include <unordered_map>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/BoundedJson.h"
#include "engine/core/WholeFile.h"
#include "engine/registry/FieldCodec.h"
#include "engine/registry/Registry.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

using Json = BoundedJson::Json;

Value toValue(const Json& j) {
    switch (j.type()) {
    case Json::value_t::null: return {};
    case Json::value_t::boolean: return j.get<bool>();
    case Json::value_t::number_integer: return j.get<std::int64_t>();
    case Json::value_t::number_unsigned: {
        const std::uint64_t n = j.get<std::uint64_t>();
        if (n > std::uint64_t(std::numeric_limits<std::int64_t>::max()))
            throw FieldError("the integer " + std::to_string(n) + " is out of range");
        return std::int64_t(n);
    }
    case Json::value_t::number_float: return j.get<double>();
    case Json::value_t::string: return j.get<std::string>();
    case Json::value_t::array: {
        Value::List list;
        for (auto& e : j) list.push_back(toValue(e));
        return list;
    }
    case Json::value_t::object: {
        Value::Map map;
        for (auto& [k, v] : j.items()) map.emplace_back(k, toValue(v));
        return map;
    }
    default: return {};
    }
}

/// Where the loader is, so that every message can say so. It holds the object (or, for one
/// not made yet, its parent and its place in the list) and the parts of the field's name, and
/// spells the place out only when a message needs it: building a scene visits thousands of
/// places and reports at most one. The parts point into the parsed file, which outlives the build.
struct Place {
    const SceneObject* object = nullptr;        // null for the scene itself
    const SceneObject* unnamedParent = nullptr; // set for an object that has no usable name yet
    std::size_t index = 0;                      // that object's place in its parent's list
    std::string_view owner;                     // "rect", a component type, or empty
    std::string_view field;

    static Place at(const SceneObject& o, std::string_view field = {}, std::string_view owner = {}) {
        Place p;
        p.object = &o;
        p.owner = owner;
        p.field = field;
        return p;
    }
    static Place unnamed(const SceneObject& parent, std::size_t index) {
        Place p;
        p.unnamedParent = &parent;
        p.index = index;
        return p;
    }

    /// "objects[2]" or "Canvas/Panel: children[2]" for an object with no usable name yet, else
    /// the object's path, then the field.
    std::string describe() const {
        std::string s;
        if (unnamedParent) {
            const std::string position = "[" + std::to_string(index) + "]";
            s = unnamedParent->parent() ? unnamedParent->path() + ": children" + position : "objects" + position;
        } else if (object) {
            s = object->path();
        }
        if (s.empty()) s = "scene";
        if (!field.empty()) {
            s += ": field ";
            if (!owner.empty()) s += std::string(owner) + ".";
            s += field;
        }
        return s;
    }
};

class Builder : public ValueContext {
public:
    /// VALUES keeps each field's value as converted from the parsed file, by its place in the
    /// file, so that building the scene again converts nothing; a value that fails to convert is
    /// not kept, and fails the same way each time.
    using Values = std::unordered_map<const Json*, Value>;
    Builder(std::string file, Scene& scene, Values& values)
        : file_(std::move(file)), scene_(scene), values_(values) {}

    void build(const Json& root) {
        if (!root.is_object()) fail({}, "the file must hold an object with \"objects\"");
        for (auto& [key, v] : root.items())
            if (key != "objects") fail({}, "unknown key \"" + key + "\"");
        if (!root.contains("objects") || !root["objects"].is_array()) fail({}, "\"objects\" must be a list");
        objects(root["objects"]);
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
    void whenObjectsExist(std::function<void()> step) override {
        if (deferred_.size() >= SceneLoader::kMaxReferences)
            throw FieldError("a scene holds at most " + std::to_string(SceneLoader::kMaxReferences) +
                             " references to objects");
        deferred_.push_back({here_, std::move(step)});
    }
    Assets& assets() override { return scene_.engine().assets(); }

private:
    struct Deferred {
        Place place;
        std::function<void()> step;
    };

    [[noreturn]] void fail(const Place& place, const std::string& why) const {
        throw SceneError(file_ + ": " + place.describe() + ": " + why);
    }

    /// Builds the objects of LIST and everything below them, parents before children and each
    /// list in order. The walk keeps its own stack rather than recursing, so that how deep
    /// objects nest costs heap, never call stack.
    void objects(const Json& list) {
        struct Level {
            const Json* list;
            std::size_t next;
            SceneObject* parent;
        };
        std::vector<Level> stack{{&list, 0, &scene_.root()}};
        while (!stack.empty()) {
            Level& level = stack.back();
            if (level.next == level.list->size()) {
                stack.pop_back();
                continue;
            }
            const std::size_t index = level.next++;
            SceneObject& parent = *level.parent;
            SceneObject& o = object((*level.list)[index], parent, index);
            if (const Json* children = childrenOf((*level.list)[index], o)) stack.push_back({children, 0, &o});
        }
    }

    /// Adds the object J describes under PARENT, with everything but its children.
    SceneObject& object(const Json& j, SceneObject& parent, std::size_t index) {
        if (!j.is_object()) fail(Place::unnamed(parent, index), "an object must be a JSON object");
        if (!j.contains("name") || !j["name"].is_string())
            fail(Place::unnamed(parent, index), "every object needs a \"name\" string");
        const std::string name = j["name"].get<std::string>();
        // Paths join names with "/" and references add "#TYPE", so a name holding either could
        // never be found; an empty one would make "A//B".
        if (name.empty()) fail(Place::unnamed(parent, index), "an object's name cannot be empty");
        if (name.find_first_of("/#") != std::string::npos)
            fail(Place::unnamed(parent, index), "the name \"" + name + "\" cannot hold \"/\" or \"#\"");
        if (++objects_ > SceneLoader::kMaxObjects)
            fail(Place::unnamed(parent, index),
                 "a scene holds at most " + std::to_string(SceneLoader::kMaxObjects) + " objects");
        SceneObject& o = parent.addChild(name);
        here_ = Place::at(o);
        for (auto& [key, v] : j.items()) {
            if (key == "name" || key == "children") continue;
            if (key == "shown") {
                if (!v.is_boolean()) fail(Place::at(o, "shown"), "expected a boolean");
                o.setShown(v.get<bool>());
            } else if (key == "rect") {
                rect(v, o);
            } else if (key == "position") {
                here_.field = "position";
                setField(o.transform().position, v);
            } else if (key == "rotation") {
                here_.field = "rotation";
                setField(o.transform().rotation, v);
            } else if (key == "components") {
                if (!v.is_array()) fail(Place::at(o, "components"), "expected a list");
                for (auto& c : v) component(c, o);
            } else {
                fail(Place::at(o), "unknown key \"" + key + "\"");
            }
        }
        here_ = Place::at(o);
        return o;
    }

    /// The list of O's children in J, or null when it has none.
    const Json* childrenOf(const Json& j, const SceneObject& o) const {
        if (!j.contains("children")) return nullptr;
        const Json& children = j["children"];
        if (!children.is_array()) fail(Place::at(o, "children"), "expected a list");
        return children.empty() ? nullptr : &children;
    }

    void rect(const Json& j, SceneObject& o) {
        if (!j.is_object()) fail(Place::at(o, "rect"), "expected an object");
        Transform& t = o.transform();
        t.isRect = true;
        for (auto& [key, v] : j.items()) {
            here_ = Place::at(o, key, "rect");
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
        here_ = Place::at(o);
    }

    void component(const Json& j, SceneObject& o) {
        here_ = Place::at(o);
        if (!j.is_object() || !j.contains("type") || !j["type"].is_string())
            fail(here_, "a component needs a \"type\" string");
        const std::string& typeName = j["type"].get_ref<const std::string&>();
        const TypeInfo* type = Registry::find(typeName);
        if (!type || !type->isComponent) fail(here_, "unknown component " + typeName);
        if (!type->make) fail(here_, typeName + " cannot be placed in a scene");
        Component& c = o.addComponent(type->make());
        for (auto& [key, v] : j.items()) {
            if (key == "type") continue;
            here_ = Place::at(o, key, typeName);
            const FieldInfo* field = type->field(key);
            if (!field) fail(here_, "unknown field of " + typeName);
            try {
                field->set(type->self(&c), valueOf(v), *this);
            } catch (const FieldError& e) {
                fail(here_, e.what());
            }
        }
        here_ = Place::at(o);
    }

    template <class T> void setField(T& target, const Json& v) {
        try {
            FieldCodec<T>::set(target, valueOf(v), *this);
        } catch (const FieldError& e) {
            fail(here_, e.what());
        }
    }

    const Value& valueOf(const Json& j) {
        if (auto it = values_.find(&j); it != values_.end()) return it->second;
        return values_.emplace(&j, toValue(j)).first->second;
    }

    std::string file_;
    Scene& scene_;
    Values& values_;
    Place here_;
    std::vector<Deferred> deferred_;
    std::size_t objects_ = 0;
};

} // namespace

struct SceneFile::Document {
    Json root;
    // Built as the scene is, by the builder; the file never changes once parsed.
    mutable std::unordered_map<const Json*, Value> values;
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
        document->root = BoundedJson::parse(text);
    } catch (const JsonError& e) {
        throw SceneError(file + ": " + e.what());
    }
    return std::shared_ptr<const SceneFile>(new SceneFile(file, std::move(document)));
}

std::unique_ptr<Scene> SceneLoader::build(const SceneFile& source, const std::string& name, int buildIndex,
                                          Engine& engine) {
    auto scene = std::make_unique<Scene>(name, buildIndex, engine);
    Builder(source.file(), *scene, source.document_->values).build(source.document_->root);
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
