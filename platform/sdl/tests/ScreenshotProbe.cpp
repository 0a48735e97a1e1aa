// screenshot_probe: what the command-line tests of the front end ask about a scene and the
// screenshots taken of it. Positions come from the scene file itself, so the tests follow the
// layout when it changes.
//
//   screenshot_probe click-point SCENE PATH WIDTH HEIGHT
//       prints "X Y": the centre of PATH in a window of WIDTH x HEIGHT pixels
//   screenshot_probe shows-own-colour SCENE PATH FILE.png
//       succeeds when FILE shows PATH's image colour just inside its top-left corner
//   screenshot_probe region-differs SCENE PATH BEFORE.png AFTER.png
//       succeeds when PATH's rectangle looks different in the two files
//   screenshot_probe canvas-point X Y WIDTH HEIGHT
//       prints "X Y": where canvas point (X, Y) lies in a window of WIDTH x HEIGHT pixels
//   screenshot_probe area-differs X Y W H BEFORE.png AFTER.png
//       the same as region-differs for a canvas rectangle, for places no object marks (where a
//       character walks to)
//   screenshot_probe letterboxed FILE.png WIDTH HEIGHT
//       succeeds when FILE is WIDTH x HEIGHT, black on the bars and drawn inside the canvas
//   screenshot_probe fills-width FILE.png
//       succeeds when FILE, wider than the canvas, is drawn out to its left and right edges
//       from top to bottom (backdrops and bars that bleed)
//   screenshot_probe canvas-matches X Y W H WIDE.png NARROW.png
//       succeeds when the canvas rectangle looks the same in two screenshots drawn at the same
//       scale into outputs of different widths (the layout does not move on a wider screen)
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "platform/sdl/Letterbox.h"

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "screenshot_probe: %s\n", why.c_str());
    std::exit(2);
}

Surface readPng(const std::string& file) {
    Surface png(IMG_Load(file.c_str()));
    if (!png) fail("cannot read " + file + ": " + IMG_GetError());
    Surface argb(SDL_ConvertSurfaceFormat(png.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) fail("cannot convert " + file);
    return argb;
}

SDL_Color pixel(SDL_Surface* s, int x, int y) {
    x = std::clamp(x, 0, s->w - 1);
    y = std::clamp(y, 0, s->h - 1);
    const Uint32 raw = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4);
    SDL_Color c;
    SDL_GetRGBA(raw, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

class SceneLayout {
public:
    SceneLayout(const std::string& scene, const std::string& path) : engine_(NOVELA_CONTENT) {
        const int index = engine_.sceneIndex(scene);
        if (index < 0) fail("no scene " + scene + " in the build list");
        engine_.loadSceneNow(index);
        object_ = engine_.activeScene()->findIncludingHidden(path);
        if (!object_) fail("no object " + path + " in " + scene);
    }
    engine::Rect rect() const { return object_->screenRect(); }
    const engine::Image* image() const { return object_->getComponent<engine::Image>(); }

private:
    engine::Engine engine_;
    engine::SceneObject* object_ = nullptr;
};

int canvasPoint(engine::Vec2 canvas, int width, int height) {
    const engine::Vec2 p = sdlfront::Letterbox(width, height).toPixel(canvas);
    std::printf("%ld %ld\n", std::lround(p.x), std::lround(p.y));
    return 0;
}

int clickPoint(const SceneLayout& layout, int width, int height) { return canvasPoint(layout.rect().centre(), width, height); }

int showsOwnColour(const SceneLayout& layout, const std::string& file) {
    const engine::Image* image = layout.image();
    if (!image) fail("the object has no image");
    Surface shot = readPng(file);
    const engine::Rect r = layout.rect();
    const engine::Vec2 at = sdlfront::Letterbox(shot->w, shot->h).toPixel({r.x + 6, r.y + 6});
    const SDL_Color found = pixel(shot.get(), int(at.x), int(at.y));
    const int want[3] = {int(std::lround(image->color.r * 255)), int(std::lround(image->color.g * 255)),
                         int(std::lround(image->color.b * 255))};
    const int got[3] = {found.r, found.g, found.b};
    for (int i = 0; i < 3; ++i) {
        if (std::abs(want[i] - got[i]) > 2) {
            std::fprintf(stderr, "screenshot_probe: found %d,%d,%d at %d,%d, wanted %d,%d,%d\n", got[0], got[1],
                         got[2], int(at.x), int(at.y), want[0], want[1], want[2]);
            return 1;
        }
    }
    return 0;
}

int regionDiffers(const engine::Rect& canvas, const std::string& before, const std::string& after) {
    Surface a = readPng(before);
    Surface b = readPng(after);
    if (a->w != b->w || a->h != b->h) fail("the two screenshots differ in size");
    const engine::Rect r = sdlfront::Letterbox(a->w, a->h).toPixels(canvas);
    int changed = 0;
    for (int y = int(r.y); y < int(r.y + r.height); ++y)
        for (int x = int(r.x); x < int(r.x + r.width); ++x) {
            const SDL_Color p = pixel(a.get(), x, y), q = pixel(b.get(), x, y);
            if (p.r != q.r || p.g != q.g || p.b != q.b) ++changed;
        }
    std::printf("%d pixels changed\n", changed);
    return changed > 0 ? 0 : 1;
}

int letterboxed(const std::string& file, int width, int height) {
    Surface shot = readPng(file);
    if (shot->w != width || shot->h != height) {
        std::fprintf(stderr, "screenshot_probe: %s is %dx%d, wanted %dx%d\n", file.c_str(), shot->w, shot->h, width, height);
        return 1;
    }
    const engine::Rect v = sdlfront::Letterbox(width, height).viewport();
    auto black = [&](double x, double y) {
        const SDL_Color c = pixel(shot.get(), int(x), int(y));
        return c.r == 0 && c.g == 0 && c.b == 0;
    };
    // The middle of each bar, and just inside the canvas beside it.
    const bool sideBars = v.x >= 2;
    const double barX = sideBars ? v.x / 2 : width / 2.0, barY = sideBars ? height / 2.0 : v.y / 2;
    const double inX = sideBars ? v.x + 2 : width / 2.0, inY = sideBars ? height / 2.0 : v.y + 2;
    if (!black(barX, barY) || !black(width - 1 - barX, height - 1 - barY)) {
        std::fprintf(stderr, "screenshot_probe: the bars of %s are not black\n", file.c_str());
        return 1;
    }
    if (black(inX, inY) || black(width - 1 - inX, height - 1 - inY)) {
        std::fprintf(stderr, "screenshot_probe: the canvas of %s does not reach its edges\n", file.c_str());
        return 1;
    }
    return 0;
}

int fillsWidth(const std::string& file) {
    Surface shot = readPng(file);
    int black = 0;
    for (int y = 0; y < shot->h; y += 8)
        for (int x : {0, 1, shot->w - 2, shot->w - 1}) {
            const SDL_Color c = pixel(shot.get(), x, y);
            if (c.r == 0 && c.g == 0 && c.b == 0) ++black;
        }
    if (black > 0) {
        std::fprintf(stderr, "screenshot_probe: %s is black at %d places along its sides\n", file.c_str(), black);
        return 1;
    }
    return 0;
}

int canvasMatches(const engine::Rect& canvas, const std::string& wide, const std::string& narrow) {
    Surface a = readPng(wide);
    Surface b = readPng(narrow);
    const sdlfront::Letterbox boxA(a->w, a->h), boxB(b->w, b->h);
    if (boxA.scale() != boxB.scale()) fail("the two screenshots are drawn at different scales");
    int changed = 0;
    const engine::Rect r = boxB.toPixels(canvas);
    const engine::Vec2 shift = boxA.toPixel({0, 0}) - boxB.toPixel({0, 0});
    for (int y = int(r.y); y < int(r.y + r.height); ++y)
        for (int x = int(r.x); x < int(r.x + r.width); ++x) {
            const SDL_Color p = pixel(a.get(), x + int(shift.x), y + int(shift.y)), q = pixel(b.get(), x, y);
            if (p.r != q.r || p.g != q.g || p.b != q.b) ++changed;
        }
    if (changed > 0) {
        std::fprintf(stderr, "screenshot_probe: %d pixels of the canvas differ between %s and %s\n", changed,
                     wide.c_str(), narrow.c_str());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "click-point" && argc == 6) return clickPoint(SceneLayout(argv[2], argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
    if (command == "shows-own-colour" && argc == 5) return showsOwnColour(SceneLayout(argv[2], argv[3]), argv[4]);
    if (command == "region-differs" && argc == 6) return regionDiffers(SceneLayout(argv[2], argv[3]).rect(), argv[4], argv[5]);
    if (command == "canvas-point" && argc == 6)
        return canvasPoint({std::atof(argv[2]), std::atof(argv[3])}, std::atoi(argv[4]), std::atoi(argv[5]));
    if (command == "area-differs" && argc == 8)
        return regionDiffers({std::atof(argv[2]), std::atof(argv[3]), std::atof(argv[4]), std::atof(argv[5])}, argv[6], argv[7]);
    if (command == "letterboxed" && argc == 5) return letterboxed(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
    if (command == "fills-width" && argc == 3) return fillsWidth(argv[2]);
    if (command == "canvas-matches" && argc == 8)
        return canvasMatches({std::atof(argv[2]), std::atof(argv[3]), std::atof(argv[4]), std::atof(argv[5])}, argv[6], argv[7]);
    fail("usage: letterboxed FILE WIDTH HEIGHT | click-point SCENE PATH WIDTH HEIGHT | shows-own-colour SCENE PATH FILE | "
         "region-differs SCENE PATH BEFORE AFTER | canvas-point X Y WIDTH HEIGHT | area-differs X Y W H BEFORE AFTER | "
         "fills-width FILE | canvas-matches X Y W H WIDE NARROW");
}
