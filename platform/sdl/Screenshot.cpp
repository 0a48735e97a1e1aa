#include "platform/sdl/Screenshot.h"

#include <SDL_image.h>

#include <memory>

#include "engine/ui/Canvas.h"
#include "platform/sdl/Renderer.h"

namespace sdlfront {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

bool savePng(SDL_Surface* surface, const std::string& pngFile, std::string& error) {
    IMG_Init(IMG_INIT_PNG);
    if (IMG_SavePNG(surface, pngFile.c_str()) != 0) {
        error = "cannot write " + pngFile + ": " + IMG_GetError();
        return false;
    }
    return true;
}

} // namespace

bool writeScreenshot(engine::Engine& engine, const std::string& pngFile, std::string& error) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, int(engine::Canvas::kWidth), int(engine::Canvas::kHeight), 32,
                                                      SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        error = std::string("cannot make a surface for the screenshot: ") + SDL_GetError();
        return false;
    }
    std::unique_ptr<SDL_Renderer, RendererDeleter> software(SDL_CreateSoftwareRenderer(surface.get()));
    if (!software) {
        error = std::string("cannot start the software renderer: ") + SDL_GetError();
        return false;
    }
    {
        // The renderer's textures must go before the SDL renderer that made them.
        auto renderer = Renderer::create(software.get(), error);
        if (!renderer) return false;
        renderer->draw(engine);
        SDL_RenderPresent(software.get());
    }
    return savePng(surface.get(), pngFile, error);
}

bool saveRendererPng(SDL_Renderer* renderer, const std::string& pngFile, std::string& error) {
    int w = 0;
    int h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) {
        error = SDL_GetError();
        return false;
    }
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface || SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                                         surface->pitch) != 0) {
        error = std::string("cannot read the window's pixels: ") + SDL_GetError();
        return false;
    }
    return savePng(surface.get(), pngFile, error);
}

} // namespace sdlfront
