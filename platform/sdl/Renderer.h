#pragma once
#include <SDL.h>

#include <map>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/LabelCache.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/PictureCache.h"

namespace engine {
class Camera;
class Engine;
class Image;
class Language;
class Log;
class SceneObject;
class SpriteRenderer;
class Text;
} // namespace engine

namespace sdlfront {

/// Draws the engine's active scene onto an SDL renderer: the canvas letterboxed into the whole
/// output, objects in hierarchy order, pictures and labels at the pixel size they cover. While
/// the output is being resized, pictures are stretched from their last size and rasterised anew
/// once the size holds still for a few frames. The window, the screenshots and the benchmark
/// all draw through this one class.
class Renderer {
public:
    /// A renderer that draws on TARGET (which the caller keeps); null with a reason when the
    /// fonts cannot be opened.
    static std::unique_ptr<Renderer> create(SDL_Renderer* target, engine::Log& log, std::string& error);

    /// Clears the output and draws the active scene; presenting is the caller's.
    void draw(engine::Engine& engine);
    /// Forgets every texture (the device lost them, as a fullscreen switch may do).
    void forgetTextures();

    SDL_Renderer* target() const { return target_; }
    const LabelCache& labels() const { return labels_; }
    const PictureCache& pictures() const { return pictures_; }

private:
    // How long the output must keep its size before pictures are rasterised for it (a tenth of a
    // second at 60 frames a second: long enough to span the frames of a window being dragged).
    static constexpr int kSettleFrames = 6;

    Renderer(SDL_Renderer* target, engine::Log& log);
    /// Draws the pictures and labels of one visible object (not its children).
    void drawObject(const engine::SceneObject& object, const Letterbox& box);
    void drawImage(const engine::Image& image, const engine::Rect& pixels);
    /// An image that reaches past the canvas's sides to the screen's edges.
    void drawBleeding(const engine::Image& image, const engine::Rect& pixels, engine::Color color);
    /// A plain colour over R.
    void fill(const SDL_Rect& r, engine::Color color);
    /// The part SHOWN of FILE drawn over WHOLE, copied onto SHOWN itself or onto ONTO (stretched).
    void copy(const std::string& file, const engine::Rect& whole, const SDL_Rect& shown, engine::Color color,
              const SDL_Rect* onto = nullptr);
    void drawText(const engine::Text& text, const engine::Rect& pixels, double scale);
    /// A picture of the world, placed through the main camera and turned by its object's rotation.
    void drawSprite(const engine::SpriteRenderer& sprite, const Letterbox& box);
    /// Whether a picture at PIXELS is of a size and place that can be rasterised.
    bool onAFewScreens(const engine::Rect& pixels) const;
    /// Names a picture that cannot be drawn, once per object in a run.
    void reportUndrawable(const engine::SpriteRenderer& sprite);

    SDL_Renderer* target_;
    engine::Log& log_;
    FontLibrary fonts_;
    LabelCache labels_;
    PictureCache pictures_;
    std::map<const engine::Image*, engine::Color> tints_;
    // The camera that world pictures are drawn through in this frame; none draws none.
    const engine::Camera* camera_ = nullptr;
    // The language labels are drawn in, this frame.
    const engine::Language* language_ = nullptr;
    SDL_Point output_{0, 0};
    SDL_Rect clip_{0, 0, 0, 0}; // the canvas in output pixels, this frame
    double scale_ = 1;          // output pixels per canvas pixel, this frame
    int framesSinceResize_ = kSettleFrames;
};

} // namespace sdlfront
