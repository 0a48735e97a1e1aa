/*
 * Keeps a navigation mesh in step with the polygons authored on a scene object. Each request
 * compares the current polygons and world position with the copies saved at the last build, and
 * rebuilds when either differs.
 */
#include "engine/nav/NavMeshSurface.h"

#include "engine/camera/WorldPosition.h"
#include "engine/core/Log.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Scene.h"

namespace engine {

void NavMeshSurface::describe(Describe<NavMeshSurface>& d) {
    d.field("polygons", &NavMeshSurface::polygons);
    d.op("BuildNavMesh", &NavMeshSurface::buildNavMesh);
}

NOVELA_REGISTER(NavMeshSurface)

NavMesh* NavMeshSurface::navMesh() {
    // A rebuild replaces mesh_, so a pointer from an earlier call must not be kept across one.
    if (!built_ || builtPolygons_ != polygons || !(builtAt_ == worldPositionOf(object()))) buildNavMesh();
    return mesh_.get();
}

void NavMeshSurface::buildNavMesh() {
    builtPolygons_ = polygons;
    builtAt_ = worldPositionOf(object());
    // Set even when the build yields no mesh, so unusable polygons are not rebuilt and logged on
    // each call.
    built_ = true;
    std::vector<std::vector<Vec2>> world = polygons;
    for (auto& polygon : world)
        for (Vec2& corner : polygon) corner = corner + builtAt_;
    std::vector<std::string> problems;
    mesh_ = NavMesh::build(world, problems);
    for (const std::string& p : problems) log().error("NavMeshSurface on " + object().path() + ": " + p);
}

NavMeshSurface* NavMeshSurface::first(const Scene& scene) {
    NavMeshSurface* found = nullptr;
    scene.forEachObject([&](SceneObject& o) {
        // The walk goes on after a match, so this guard keeps the first one.
        if (found || !o.visible()) return;
        found = o.getComponent<NavMeshSurface>();
    });
    return found;
}

} // namespace engine
