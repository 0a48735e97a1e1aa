#pragma once
#include "engine/core/Vec2.h"
#include "engine/scene/Transform.h"

namespace sdlfront {

/// Where the 1920x1080 canvas sits in a drawing surface of some pixel size: scaled to fit whole,
/// centred, with bars on the two sides that are too long. Front ends draw through it and map
/// pointer positions back through it.
class Letterbox {
public:
    /// The canvas fitted into a surface of `pixelWidth` x `pixelHeight`.
    Letterbox(int pixelWidth, int pixelHeight);

    /// Pixels per reference pixel.
    double scale() const { return scale_; }
    /// The canvas rectangle in surface pixels.
    engine::Rect viewport() const;
    /// A canvas rectangle in surface pixels.
    engine::Rect toPixels(const engine::Rect& canvas) const;
    /// A surface pixel position as a canvas point (outside 0..1920 x 0..1080 on the bars).
    engine::Vec2 toCanvas(engine::Vec2 pixel) const;
    /// A canvas point as a surface pixel position.
    engine::Vec2 toPixel(engine::Vec2 canvas) const;

private:
    double scale_ = 1;
    double offsetX_ = 0;
    double offsetY_ = 0;
};

} // namespace sdlfront
