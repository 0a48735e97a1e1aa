/*
 * Finds a sprite's canvas rectangle by sending two world points through the camera: the object's
 * position, and the point one full size away from it. Their distance on the canvas gives the width
 * and height.
 */
#include "engine/camera/SpriteRenderer.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/camera/WorldPosition.h"
#include "engine/scene/Describe.h"

namespace engine {

void SpriteRenderer::describe(Describe<SpriteRenderer>& d) {
    d.field("sprite", &SpriteRenderer::sprite)
        .field("size", &SpriteRenderer::size)
        .field("pivot", &SpriteRenderer::pivot)
        .field("color", &SpriteRenderer::color)
        .field("flipX", &SpriteRenderer::flipX);
}

NOVELA_REGISTER(SpriteRenderer)

SpriteRenderer::Placement SpriteRenderer::placementThrough(const Camera& camera) const {
    const Vec2 at = worldPositionOf(object());
    const Vec2 pivotOnCanvas = camera.worldToScreenPoint(at);
    const Vec2 corner = camera.worldToScreenPoint(at + Vec2{size.x, size.y});
    const double width = std::abs(corner.x - pivotOnCanvas.x);
    // A corner higher in the world has the smaller canvas y, so the plain difference would be
    // negative.
    const double height = std::abs(corner.y - pivotOnCanvas.y);
    // Canvas y grows downwards, so the pivot's height above the bottom edge is taken off the bottom.
    const double across = flipX ? 1 - pivot.x : pivot.x;
    // With pivot.x 0.25 and width 200, the left edge lies 50 points left of the pivot, or 150 when
    // flipped.
    const Rect rect{pivotOnCanvas.x - across * width, pivotOnCanvas.y - (1 - pivot.y) * height, width, height};
    return {rect, pivotOnCanvas};
}

} // namespace engine
