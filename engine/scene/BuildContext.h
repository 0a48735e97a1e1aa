#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/registry/ValueContext.h"
#include "engine/scene/SceneError.h"

namespace engine {

class Scene;
class SceneObject;

/// Where a build is, so that every message can say so. It holds the object (or, for one not
/// made yet, its parent and its place in the list) and the parts of the field's name, and spells
/// the place out only when a message needs it: building a scene visits thousands of places and
/// reports at most one. The parts point into the parsed file, which outlives every build.
struct BuildPlace {
    const SceneObject* object = nullptr;        // null for the scene itself
    const SceneObject* unnamedParent = nullptr; // set for an object that has no usable name yet
    std::size_t index = 0;                      // that object's place in its parent's list
    std::string_view owner;                     // "rect", a component type, or empty
    std::string_view field;

    static BuildPlace at(const SceneObject& o, std::string_view field = {}, std::string_view owner = {});
    static BuildPlace unnamed(const SceneObject& parent, std::size_t index);

    /// "objects[2]" or "Canvas/Panel: children[2]" for an object with no usable name yet, else
    /// the object's path, then the field.
    std::string describe() const;
};

/// What building one scene needs while it fills the fields: where it is, for the messages, and
/// the references held back until every object exists. The first build of a file reads its JSON;
/// later ones replay what the first did; both fail the same way, through fail().
class BuildContext : public ValueContext {
public:
    BuildContext(const std::string& file, Scene& scene) : file_(file), scene_(scene) {}

    void whenObjectsExist(std::function<void()> step) override;
    Assets& assets() override;

    /// Throws SceneError naming the file and PLACE.
    [[noreturn]] void fail(const BuildPlace& place, const std::string& why) const;

protected:
    /// Runs the held-back references, in the order they were met.
    void resolveReferences();

    const std::string& file_;
    Scene& scene_;
    BuildPlace here_;

private:
    struct Deferred {
        BuildPlace place;
        std::function<void()> step;
    };
    std::vector<Deferred> deferred_;
};

} // namespace engine
