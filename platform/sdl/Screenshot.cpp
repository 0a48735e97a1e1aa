/*
 * Turns a drawn scene into a PNG file by one of two routes that meet in savePng. writeScreenshot
 * draws the scene afresh into a surface in memory through a software renderer of its own, while
 * saveRendererPng copies the pixels an existing renderer already holds. savePng then has the PNG
 * encoded into a string and passes that string to the file writer. Failures come back as false
 * with a reason in the error string, and surfaces and renderers are released by their owners on
 * each way out.
 */
#include "platform/sdl/Screenshot.h"

#include <SDL_image.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/core/WholeFile.h"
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

// SDL_image writing to a file does not report a full disk, so the PNG is made in memory and
// written by a writer that checks every write and the close.
size_t appendToString(SDL_RWops* context, const void* data, size_t size, size_t count) {
    // encodePng stores the address of its string in data1, so the string has to outlive the
    // context.
    auto* bytes = static_cast<std::string*>(context->hidden.unknown.data1);
    bytes->append(static_cast<const char*>(data), size * count);
    return count;
}

// With -1 for the size and an error for seeking, the encoder can only append from start to end,
// which is all appendToString supports.
Sint64 noSize(SDL_RWops*) { return -1; }
Sint64 noSeek(SDL_RWops*, Sint64, int) { return SDL_SetError("the screenshot is written straight through"); }
size_t noRead(SDL_RWops*, void*, size_t, size_t) { return 0; }

// Frees just the context; the string belongs to encodePng's caller and is read after the close.
int closeMemory(SDL_RWops* context) {
    SDL_FreeRW(context);
    return 0;
}

bool encodePng(SDL_Surface* surface, std::string& png, std::string& error) {
    SDL_RWops* out = SDL_AllocRW();
    if (!out) {
        error = std::string("cannot encode the screenshot: ") + SDL_GetError();
        return false;
    }
    out->type = SDL_RWOPS_UNKNOWN;
    out->hidden.unknown.data1 = &png;
    out->size = noSize;
    out->seek = noSeek;
    out->read = noRead;
    out->write = appendToString;
    out->close = closeMemory;
    IMG_Init(IMG_INIT_PNG);
    // The 1 hands the context over to SDL_image, which closes it through closeMemory, so freeing
    // it here too would free it twice.
    if (IMG_SavePNG_RW(surface, out, 1) != 0) {
        error = std::string("cannot encode the screenshot: ") + IMG_GetError();
        return false;
    }
    return true;
}

bool savePng(SDL_Surface* surface, const std::string& pngFile, std::string& error) {
    std::string png;
    // The file is not touched until the whole picture is encoded, so a failed encoding leaves an
    // older screenshot in place.
    if (!encodePng(surface, png, error)) return false;
    try {
        engine::writeWholeFile(pngFile, png);
    } catch (const engine::FileError& e) {
        error = pngFile + ": " + e.what();
        return false;
    }
    return true;
}

} // namespace

bool writeScreenshot(engine::Engine& engine, const std::string& pngFile, std::string& error, int width, int height) {
    // Checked before anything is allocated: at 4 bytes a pixel, 8192 x 8192 already takes
    // 268435456 bytes.
    if (width < 1 || height < 1 || width > kMaxScreenshotSide || height > kMaxScreenshotSide) {
        error = "a screenshot is from 1 to " + std::to_string(kMaxScreenshotSide) + " pixels on a side";
        return false;
    }
    // Declared before the software renderer, which draws into its pixels, so that it is destroyed
    // after it.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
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
        auto renderer = Renderer::create(software.get(), engine.log(), error);
        if (!renderer) return false;
        renderer->draw(engine);
        // SDL may still hold queued drawing commands; presenting carries them out on the surface
        // before savePng reads it.
        SDL_RenderPresent(software.get());
    }
    return savePng(surface.get(), pngFile, error);
}

bool saveRendererPng(SDL_Renderer* renderer, const std::string& pngFile, std::string& error) {
    int w = 0;
    int h = 0;
    // The output size is in real pixels, which can differ from the window's size on a high-density
    // display.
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
