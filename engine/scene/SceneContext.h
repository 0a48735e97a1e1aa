#pragma once
#include "engine/registry/ValueContext.h"

namespace engine {

class Engine;
class Scene;

/// Converts values at run time: references resolve at once in a live scene (hidden objects
/// included), assets load through the engine's cache.
class SceneContext : public ValueContext {
public:
    SceneContext(Scene& scene, Engine& engine) : scene_(scene), engine_(engine) {}
    SceneObject& objectAt(const std::string& path) override;
    void whenObjectsExist(std::function<void()> step) override { step(); }
    Assets& assets() override;

private:
    Scene& scene_;
    Engine& engine_;
};

} // namespace engine
