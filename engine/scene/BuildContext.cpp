/*
 * Holds back a scene's object references as steps, runs them when resolveReferences is called, and
 * turns a FieldError from one into a SceneError that names the file and the place.
 */
#include "engine/scene/BuildContext.h"

#include "engine/scene/Scene.h"
#include "engine/services/Services.h"
#include "engine/registry/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"

namespace engine {

BuildPlace BuildPlace::at(const SceneObject& o, std::string_view field, std::string_view owner) {
    BuildPlace p;
    p.object = &o;
    p.owner = owner;
    p.field = field;
    return p;
}

BuildPlace BuildPlace::unnamed(const SceneObject& parent, std::size_t index) {
    BuildPlace p;
    p.unnamedParent = &parent;
    p.index = index;
    return p;
}

std::string BuildPlace::describe() const {
    std::string s;
    if (unnamedParent) {
        const std::string position = "[" + std::to_string(index) + "]";
        // A parent that has no parent itself counts as the scene's top level, so index 2 there
        // gives "objects[2]".
        s = unnamedParent->parent() ? unnamedParent->path() + ": children" + position : "objects" + position;
    } else if (object) {
        s = object->path();
    }
    if (s.empty()) s = "scene";
    if (!field.empty()) {
        s += ": field ";
        // Owner "rect" and field "x" on the object "Canvas" give "Canvas: field rect.x".
        if (!owner.empty()) s += std::string(owner) + ".";
        s += field;
    }
    return s;
}

void BuildContext::whenObjectsExist(std::function<void()> step) {
    if (deferred_.size() >= SceneLoader::kMaxReferences)
        throw FieldError("a scene holds at most " + std::to_string(SceneLoader::kMaxReferences) +
                         " references to objects");
    // Copies here_ now, so a later failure names where the reference was met, even if here_ has
    // changed since.
    deferred_.push_back({here_, std::move(step)});
}

Assets& BuildContext::assets() { return scene_.services().assets(); }

void BuildContext::fail(const BuildPlace& place, const std::string& why) const {
    throw SceneError(file_ + ": " + place.describe() + ": " + why);
}

void BuildContext::resolveReferences() {
    // A step must not defer another one: push_back could reallocate the vector under this loop.
    for (auto& d : deferred_) {
        try {
            d.step();
        } catch (const FieldError& e) {
            fail(d.place, e.what());
        }
    }
}

} // namespace engine
