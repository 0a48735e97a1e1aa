#pragma once
#include <memory>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/Component.h"

namespace engine {

/// Where navigation agents may walk: walkable polygons authored in the scene, each a list of
/// corners in world units from the object's world position (convex or not, either way round;
/// pieces that touch along an edge, or part of one, are joined). The mesh is built on first use
/// and again after the polygons or the object's position change; a polygon that cannot be used
/// is logged once per build, naming the object and the polygon, and left out.
class NavMeshSurface : public Component {
    NOVELA_COMPONENT(NavMeshSurface)
public:
    std::vector<std::vector<Vec2>> polygons;

    /// The mesh over the polygons as they are now; null when nothing is walkable.
    NavMesh* navMesh();
    /// Builds the mesh again now (also what a scenario may call after changing the polygons).
    void buildNavMesh();
    /// The first visible surface of the scene in hierarchy order, or null.
    static NavMeshSurface* first(const Scene& scene);

private:
    std::unique_ptr<NavMesh> mesh_;
    bool built_ = false;
    // What the mesh was built from, to notice a change.
    std::vector<std::vector<Vec2>> builtPolygons_;
    Vec2 builtAt_;
};

} // namespace engine
