/*
 * Converts between canvas points and world units using the camera's world position and one scale,
 * unitsPerPoint(), which viewSize() shares. Nothing is cached here, so a changed orthographicSize
 * counts from the next call. The two point conversions undo each other, apart from rounding.
 * main() chooses a camera by walking the scene's visible objects.
 */
#include "engine/camera/Camera.h"

#include "engine/camera/WorldPosition.h"
#include "engine/registry/FieldChecks.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TreeWalk.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// The view fills the UI's canvas, which the front end letterboxes, so the view keeps its shape.
constexpr double kCanvasWidth = Canvas::kWidth;
constexpr double kCanvasHeight = Canvas::kHeight;

} // namespace

void Camera::describe(Describe<Camera>& d) {
    d.field("orthographicSize", &Camera::orthographicSize, positive).field("mainCamera", &Camera::mainCamera);
}

NOVELA_REGISTER(Camera)

Camera* Camera::main(const Scene& scene) {
    Camera* first = nullptr;
    Camera* marked = nullptr;
    walkVisibleBelow(scene.root(), [&](SceneObject& o) {
        for (auto& c : o.components()) {
            Camera* camera = c->as<Camera>();
            if (!camera) continue;
            // Only a fallback: the walk goes on, since a marked camera may come later in the
            // hierarchy.
            if (!first) first = camera;
            if (camera->mainCamera) {
                marked = camera;
                return Walk::Stop;
            }
        }
        return Walk::Continue;
    });
    return marked ? marked : first;
}

double Camera::unitsPerPoint() const { return 2 * orthographicSize / kCanvasHeight; }

Vec2 Camera::position() const { return worldPositionOf(object()); }

Vec2 Camera::viewSize() const { return {kCanvasWidth * unitsPerPoint(), kCanvasHeight * unitsPerPoint()}; }

Vec2 Camera::screenToWorldPoint(Vec2 screen) const {
    const Vec2 from = position();
    const double k = unitsPerPoint();
    return {from.x + (screen.x - kCanvasWidth / 2) * k, from.y + (kCanvasHeight / 2 - screen.y) * k};
}

Vec2 Camera::worldToScreenPoint(Vec2 world) const {
    const Vec2 from = position();
    const double k = unitsPerPoint();
    // Dividing by the scale needs a nonzero orthographicSize. At size 5 a world unit is 108
    // points, so a point 2 units above the camera lands at y = 540 - 216 = 324.
    return {kCanvasWidth / 2 + (world.x - from.x) / k, kCanvasHeight / 2 - (world.y - from.y) / k};
}

} // namespace engine
