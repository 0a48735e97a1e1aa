#pragma once
#include "engine/registry/ValueContext.h"

namespace engine {

class Services;
class Scene;

/// Converts values at run time: references resolve at once in a live scene (hidden objects
/// included), assets load through the cache of the engine that runs it.
class SceneContext : public ValueContext {
public:
    explicit SceneContext(Scene& scene) : scene_(scene) {}
    SceneObject& objectAt(const std::string& path) override;
    void whenObjectsExist(std::function<void()> step) override { step(); }
    Assets& assets() override;

private:
    Scene& scene_;
};

} // namespace engine
