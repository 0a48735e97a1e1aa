#pragma once
#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"

namespace engine {

class Scene;

/// An orthographic camera looking at the world from its object's world position. It shows the
/// world on the whole 1920x1080 canvas: `orthographicSize` world units from the centre to the top
/// edge, and as many per canvas point across. Screen points are canvas points (y down from the
/// top left); world points have y up.
class Camera : public Component {
    NOVELA_COMPONENT(Camera)
public:
    /// Half the height of the view, in world units.
    double orthographicSize = 5;
    /// Marks the scene's main camera when several are visible.
    bool mainCamera = false;

    /// The scene's main camera: the first visible one marked `mainCamera`, else the first visible
    /// one in hierarchy order; null when the scene shows none.
    static Camera* main(const Scene& scene);

    /// The world point under a canvas point.
    Vec2 screenToWorldPoint(Vec2 screen) const;
    /// The canvas point where a world point is shown.
    Vec2 worldToScreenPoint(Vec2 world) const;
    /// Where the camera looks from: its object's world position.
    Vec2 position() const;
    /// The width and height of the world that the view shows.
    Vec2 viewSize() const;

private:
    /// World units per canvas point.
    double unitsPerPoint() const;
};

} // namespace engine
