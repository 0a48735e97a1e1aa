#pragma once
#include <functional>
#include <string>

namespace engine {

class Assets;
class SceneObject;

/// What converting a generic value into a typed field needs from its surroundings: the scene's
/// objects (for references) and the asset cache. The scene loader defers references until every
/// object exists; at run time they resolve at once.
class ValueContext {
public:
    virtual ~ValueContext() = default;
    /// The object at PATH (hidden objects included); throws FieldError when none matches.
    virtual SceneObject& objectAt(const std::string& path) = 0;
    /// Runs a step that needs every object to exist: later while loading, now otherwise.
    virtual void whenObjectsExist(std::function<void()> step) = 0;
    /// The asset cache that asset fields load through.
    virtual Assets& assets() = 0;
};

} // namespace engine
