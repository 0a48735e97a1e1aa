#include "platform/sdl/Renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Engine.h"
#include "engine/camera/Camera.h"
#include "engine/camera/SpriteRenderer.h"
#include "engine/core/Log.h"
#include "engine/scene/TreeWalk.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PressRelay.h"
#include "engine/ui/Text.h"
#include "platform/sdl/LabelLimit.h"

namespace sdlfront {
namespace {

Uint8 channel(float fraction) { return Uint8(std::lround(std::clamp(fraction, 0.0f, 1.0f) * 255)); }

// Coordinates past this are as good as infinitely far: nothing there shows, and pixel
// arithmetic on them stays far from overflowing.
constexpr double kFarAway = double(1 << 30);

bool drawable(const engine::Rect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height) &&
           r.width > 0 && r.height > 0;
}

// Whole-pixel edges: neighbouring rectangles meet without gaps or overlaps, and a texture drawn
// at its own size lands on whole pixels, which keeps text crisp.
engine::Rect edges(const engine::Rect& r) {
    auto edge = [](double v) { return std::round(std::clamp(v, -kFarAway, kFarAway)); };
    const double x0 = edge(r.x);
    const double y0 = edge(r.y);
    return {x0, y0, edge(r.x + r.width) - x0, edge(r.y + r.height) - y0};
}

SDL_Rect snapped(const engine::Rect& r) {
    const engine::Rect e = edges(r);
    return {int(e.x), int(e.y), int(e.width), int(e.height)};
}

// The part of R (with whole-pixel edges) inside CLIP; empty when none.
SDL_Rect within(const engine::Rect& r, const SDL_Rect& clip) {
    const double x0 = std::max(r.x, double(clip.x));
    const double y0 = std::max(r.y, double(clip.y));
    const double x1 = std::min(r.x + r.width, double(clip.x + clip.w));
    const double y1 = std::min(r.y + r.height, double(clip.y + clip.h));
    if (!(x1 > x0) || !(y1 > y0)) return {0, 0, 0, 0};
    return {int(x0), int(y0), int(x1 - x0), int(y1 - y0)};
}

// The largest rectangle of the picture's proportions that fits in `r`, centred in it.
engine::Rect fitted(const engine::Rect& r, SDL_Point natural) {
    if (natural.x <= 0 || natural.y <= 0) return r;
    const double k = std::min(r.width / natural.x, r.height / natural.y);
    const double w = natural.x * k;
    const double h = natural.y * k;
    return {r.x + (r.width - w) / 2, r.y + (r.height - h) / 2, w, h};
}

} // namespace

std::unique_ptr<Renderer> Renderer::create(SDL_Renderer* target, engine::Log& log, std::string& error) {
    std::unique_ptr<Renderer> r(new Renderer(target, log));
    if (!r->fonts_.open(error)) return nullptr;
    return r;
}

Renderer::Renderer(SDL_Renderer* target, engine::Log& log)
    : target_(target), log_(log), labels_(target, fonts_, log), pictures_(target, log) {}

void Renderer::forgetTextures() {
    labels_.clear();
    pictures_.clear();
}

void Renderer::draw(engine::Engine& engine) {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(target_, &w, &h);
    const Letterbox box(w, h);
    if (w != output_.x || h != output_.y) {
        if (output_.x != 0 || output_.y != 0) framesSinceResize_ = 0; // the first frame has no old size
        output_ = {w, h};
    } else if (framesSinceResize_ < kSettleFrames) {
        ++framesSinceResize_;
    }
    pictures_.holdRasters(framesSinceResize_ < kSettleFrames);
    SDL_RenderSetClipRect(target_, nullptr);
    SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
    SDL_RenderClear(target_);
    if (engine::Scene* scene = engine.activeScene()) {
        // A button tints the image it targets, which need not be on its own object, and the
        // image of a caption that relays its presses to it, which reads as the same button.
        tints_.clear();
        engine::walkVisibleBelow(scene->root(), [&](const engine::SceneObject& o) {
            if (auto* b = o.getComponent<engine::Button>(); b && b->targetGraphic)
                tints_[b->targetGraphic] = b->tintFor(engine.ui().stateOf(*b));
            if (auto* relay = o.getComponent<engine::PressRelay>(); relay && relay->button)
                if (auto* image = o.getComponent<engine::Image>())
                    tints_[image] = relay->button->tintFor(engine.ui().stateOf(*relay->button));
            return engine::Walk::Continue;
        });
        camera_ = engine::Camera::main(*scene);
        scale_ = box.scale();
        language_ = &engine.language();
        // Nothing spills onto the bars.
        clip_ = snapped(box.viewport());
        SDL_RenderSetClipRect(target_, &clip_);
        // Hierarchy order is draw order: later siblings and children land on top.
        engine::walkVisibleBelow(scene->root(), [&](const engine::SceneObject& o) {
            drawObject(o, box);
            return engine::Walk::Continue;
        });
        SDL_RenderSetClipRect(target_, nullptr);
    }
    labels_.endFrame();
    pictures_.endFrame();
}

void Renderer::drawObject(const engine::SceneObject& object, const Letterbox& box) {
    if (object.transform().isRect) {
        const engine::Rect pixels = box.toPixels(object.screenRect());
        for (auto& c : object.components()) {
            if (auto* image = c->as<engine::Image>()) drawImage(*image, pixels);
            else if (auto* text = c->as<engine::Text>()) drawText(*text, pixels, box.scale());
        }
    } else if (camera_) {
        for (auto& c : object.components())
            if (auto* sprite = c->as<engine::SpriteRenderer>()) drawSprite(*sprite, box);
    }
}

void Renderer::drawImage(const engine::Image& image, const engine::Rect& pixels) {
    engine::Color color = image.color;
    if (auto it = tints_.find(&image); it != tints_.end()) color = color * it->second;
    if (color.a <= 0 || !drawable(pixels)) return;
    if (image.bleed) {
        drawBleeding(image, pixels, color);
        return;
    }
    if (!image.sprite) {
        fill(within(edges(pixels), clip_), color);
        return;
    }
    const std::string file = pictures_.recoloured(image.sprite->fullPath(), image.recolor);
    const engine::Rect whole = edges(image.preserveAspect ? fitted(pixels, pictures_.naturalSize(file)) : pixels);
    // Only the part inside the output is copied (and, for a picture drawn far larger than the
    // output, rasterised), so no drawn size costs more than the window.
    copy(file, whole, within(whole, clip_), color);
}

void Renderer::drawBleeding(const engine::Image& image, const engine::Rect& pixels, engine::Color color) {
    // The screen's whole width, between the bars above and below that a taller screen keeps.
    const SDL_Rect screen{0, clip_.y, output_.x, clip_.h};
    // A side that lies on the canvas's edge moves out to the screen's.
    constexpr double kOnTheEdge = 0.5;
    const double left = pixels.x <= clip_.x + kOnTheEdge ? screen.x : pixels.x;
    const double right =
        pixels.x + pixels.width >= clip_.x + clip_.w - kOnTheEdge ? screen.x + screen.w : pixels.x + pixels.width;
    const engine::Rect reach = edges({left, pixels.y, right - left, pixels.height});
    const SDL_Rect wide{int(reach.x), int(reach.y), int(reach.width), int(reach.height)};
    SDL_RenderSetClipRect(target_, &screen);
    if (!image.sprite) {
        fill(within(reach, screen), color);
    } else if (image.fixedEnds > 0) {
        // Rasterised at its rectangle's size; its ends are copied to the screen's edges as they
        // are and its middle is stretched between them.
        const engine::Rect whole = edges(pixels);
        const int w = int(whole.width), h = int(whole.height), x = int(whole.x), y = int(whole.y);
        const int end = std::clamp(int(std::lround(image.fixedEnds * scale_)), 0, w / 2);
        const std::string file = pictures_.recoloured(image.sprite->fullPath(), image.recolor);
        const SDL_Rect leftEnd{wide.x, y, end, h}, rightEnd{wide.x + wide.w - end, y, end, h};
        const SDL_Rect middle{wide.x + end, y, wide.w - 2 * end, h};
        copy(file, whole, {x, y, end, h}, color, &leftEnd);
        copy(file, whole, {x + w - end, y, end, h}, color, &rightEnd);
        copy(file, whole, {x + end, y, w - 2 * end, h}, color, &middle);
    } else {
        // At its own proportions and its rectangle's height, centred: what is wider than the
        // rectangle shows on a wider screen.
        const std::string file = pictures_.recoloured(image.sprite->fullPath(), image.recolor);
        const SDL_Point natural = pictures_.naturalSize(file);
        if (natural.x > 0 && natural.y > 0) {
            const double width = pixels.height * natural.x / natural.y;
            const engine::Rect whole = edges({pixels.x + (pixels.width - width) / 2, pixels.y, width, pixels.height});
            copy(file, whole, within(whole, screen), color);
        }
    }
    SDL_RenderSetClipRect(target_, &clip_);
}

void Renderer::fill(const SDL_Rect& r, engine::Color color) {
    if (r.w < 1 || r.h < 1) return;
    const Uint8 alpha = channel(color.a);
    // An opaque fill is a plain copy; the software renderer blends every pixel otherwise, which
    // made a full-screen backdrop half the cost of a frame.
    SDL_SetRenderDrawBlendMode(target_, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(target_, channel(color.r), channel(color.g), channel(color.b), alpha);
    SDL_RenderFillRect(target_, &r);
}

void Renderer::copy(const std::string& file, const engine::Rect& whole, const SDL_Rect& shown, engine::Color color,
                    const SDL_Rect* onto) {
    if (shown.w < 1 || shown.h < 1) return;
    const auto piece = pictures_.piece(file, whole, shown, output_);
    if (!piece) return;
    SDL_SetTextureColorMod(piece->texture, channel(color.r), channel(color.g), channel(color.b));
    SDL_SetTextureAlphaMod(piece->texture, channel(color.a));
    SDL_RenderCopy(target_, piece->texture, &piece->source, onto ? onto : &shown);
}

void Renderer::drawSprite(const engine::SpriteRenderer& sprite, const Letterbox& box) {
    if (!sprite.sprite || sprite.color.a <= 0) return;
    const auto placed = sprite.placementThrough(*camera_);
    // Tipping about x or y shows the picture foreshortened toward its pivot; edge-on it vanishes.
    const engine::Vec3 turn = sprite.object().transform().rotation;
    constexpr double kDegrees = std::numbers::pi / 180;
    const double across = std::abs(std::cos(turn.y * kDegrees));
    const double up = std::abs(std::cos(turn.x * kDegrees));
    const engine::Rect canvas{placed.pivot.x + (placed.rect.x - placed.pivot.x) * across,
                              placed.pivot.y + (placed.rect.y - placed.pivot.y) * up, placed.rect.width * across,
                              placed.rect.height * up};
    const engine::Rect pixels = box.toPixels(canvas);
    if (!onAFewScreens(pixels)) {
        reportUndrawable(sprite);
        return;
    }
    const SDL_Rect r = snapped(pixels);
    if (r.w <= 0 || r.h <= 0) return;
    const PictureCache::Entry* e = pictures_.get(sprite.sprite->fullPath(), r.w, r.h);
    if (!e) return;
    SDL_SetTextureColorMod(e->texture, channel(sprite.color.r), channel(sprite.color.g), channel(sprite.color.b));
    SDL_SetTextureAlphaMod(e->texture, channel(sprite.color.a));
    const SDL_RendererFlip flip = sprite.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    if (turn.z == 0 && !sprite.flipX) {
        SDL_RenderCopy(target_, e->texture, nullptr, &r);
        return;
    }
    // The world turns counterclockwise with y up; SDL turns clockwise on a screen with y down.
    const engine::Rect pivot = box.toPixels({placed.pivot.x, placed.pivot.y, 0, 0});
    const SDL_Point centre{int(std::lround(pivot.x)) - r.x, int(std::lround(pivot.y)) - r.y};
    SDL_RenderCopyEx(target_, e->texture, nullptr, &r, -turn.z, &centre, flip);
}

bool Renderer::onAFewScreens(const engine::Rect& pixels) const {
    // A picture is rasterised at the size it is drawn, so a scene asking for one thousands of
    // screens across, or at no finite place, would take all the memory; a few screens is plenty.
    constexpr double kScreens = 4;
    const double wide = kScreens * std::max(output_.x, 1), high = kScreens * std::max(output_.y, 1);
    for (double v : {pixels.x, pixels.y, pixels.width, pixels.height})
        if (!std::isfinite(v)) return false;
    return pixels.width <= wide && pixels.height <= high && std::abs(pixels.x) <= wide && std::abs(pixels.y) <= high;
}

void Renderer::reportUndrawable(const engine::SpriteRenderer& sprite) {
    const engine::SceneObject& o = sprite.object();
    const std::string where = o.scene().name() + ": " + o.path();
    if (log_.firstReport("sprite " + where))
        log_.error(where + ": the SpriteRenderer's picture is too large or too far away to draw");
}

void Renderer::drawText(const engine::Text& text, const engine::Rect& pixels, double scale) {
    if (text.color.a <= 0 || !drawable(pixels)) return;
    const double size = text.fontSize * scale;
    if (std::isnan(size)) return;
    LabelKey key;
    key.text = language_ ? text.shownText(*language_) : text.text;
    key.pixelSize = int(std::lround(std::clamp(size, 1.0, double(LabelLimit::kMaxPixelSize))));
    key.bold = text.bold;
    key.wrapWidth = text.wrap ? int(std::clamp(std::floor(pixels.width), 1.0, double(LabelLimit::kMaxWrapWidth))) : 0;
    key.align = text.alignment;
    const LabelCache::Entry* e = labels_.get(key);
    if (!e) return;
    double x = pixels.x + (pixels.width - e->width) / 2;
    if (key.align == LabelKey::Align::Left) x = pixels.x;
    if (key.align == LabelKey::Align::Right) x = pixels.x + pixels.width - e->width;
    double y = pixels.y + (pixels.height - e->height) / 2;
    if (text.verticalAlignment == engine::VerticalAlignment::Top) y = pixels.y;
    if (text.verticalAlignment == engine::VerticalAlignment::Bottom) y = pixels.y + pixels.height - e->height;
    const engine::Rect placed = edges({x, y, double(e->width), double(e->height)});
    if (within(placed, clip_).w < 1) return; // nowhere near the output
    const SDL_Rect r{int(placed.x), int(placed.y), e->width, e->height};
    SDL_SetTextureColorMod(e->texture, channel(text.color.r), channel(text.color.g), channel(text.color.b));
    SDL_SetTextureAlphaMod(e->texture, channel(text.color.a));
    SDL_RenderCopy(target_, e->texture, nullptr, &r);
}

} // namespace sdlfront
