#pragma once
#include <memory>

#include "engine/assets/Picture.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class Camera;

/// A picture that the camera draws at its object's world position: `size` world units across,
/// placed so that `pivot` (fractions of the size, from the picture's bottom left) sits on the
/// position, such as a character's feet. The object's rotation turns it about the pivot and tips
/// it (foreshortened, edge-on at 90 degrees). Drawn in hierarchy order with the UI, so later
/// siblings cover it.
class SpriteRenderer : public Component {
    NOVELA_COMPONENT(SpriteRenderer)
public:
    std::shared_ptr<Picture> sprite;
    /// World units across and up.
    Vec2 size{1, 1};
    /// The point of the picture that sits on the object's position.
    Vec2 pivot{0.5, 0.5};
    /// A tint multiplied into the picture.
    Color color;
    /// Draw the picture mirrored left to right about its pivot (a character turning to walk the
    /// other way).
    bool flipX = false;

    /// Where the picture lands on the canvas through a camera, before any rotation (mirrored about
    /// the pivot when flipped).
    struct Placement {
        /// The picture's rectangle in canvas points.
        Rect rect;
        /// The canvas point under the pivot, which rotations turn about.
        Vec2 pivot;
    };
    Placement placementThrough(const Camera& camera) const;
};

} // namespace engine
