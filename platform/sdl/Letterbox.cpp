#include "platform/sdl/Letterbox.h"

#include <algorithm>

#include "engine/ui/Canvas.h"

namespace sdlfront {

Letterbox::Letterbox(int pixelWidth, int pixelHeight) {
    using engine::Canvas;
    // A zero-sized surface (a minimised window) must not make the scale zero or negative, or
    // mapping a pointer back would divide by it.
    const double w = std::max(pixelWidth, 1);
    const double h = std::max(pixelHeight, 1);
    scale_ = std::min(w / Canvas::kWidth, h / Canvas::kHeight);
    offsetX_ = (w - Canvas::kWidth * scale_) / 2;
    offsetY_ = (h - Canvas::kHeight * scale_) / 2;
}

engine::Rect Letterbox::viewport() const {
    return toPixels({0, 0, engine::Canvas::kWidth, engine::Canvas::kHeight});
}

engine::Rect Letterbox::toPixels(const engine::Rect& canvas) const {
    return {offsetX_ + canvas.x * scale_, offsetY_ + canvas.y * scale_, canvas.width * scale_, canvas.height * scale_};
}

engine::Vec2 Letterbox::toCanvas(engine::Vec2 pixel) const {
    return {(pixel.x - offsetX_) / scale_, (pixel.y - offsetY_) / scale_};
}

engine::Vec2 Letterbox::toPixel(engine::Vec2 canvas) const {
    return {offsetX_ + canvas.x * scale_, offsetY_ + canvas.y * scale_};
}

} // namespace sdlfront
