#pragma once
// A drawing surface in memory with SDL's software renderer on it: what the renderer tests draw
// on and read back, with no window or display.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace sdltest {

struct Rgba {
    int r, g, b, a;
};

/// The smallest rectangle holding every pixel that differs from a background colour.
struct Ink {
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
    bool any() const { return maxX >= 0; }
    int width() const { return maxX - minX + 1; }
    int height() const { return maxY - minY + 1; }
};

class SoftwareTarget {
public:
    SoftwareTarget(int width, int height)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr) {}
    ~SoftwareTarget() {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Surface* surface() const { return surface_; }

    Rgba pixel(int x, int y) const { return pixelOf(surface_, x, y); }

    /// Where pixels of the rectangle x0..x1, y0..y1 differ from BACKGROUND by more than a trace.
    Ink ink(Rgba background, int x0, int y0, int x1, int y1) const {
        Ink box;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Rgba p = pixel(x, y);
                if (std::abs(p.r - background.r) + std::abs(p.g - background.g) + std::abs(p.b - background.b) < 60)
                    continue;
                box.minX = std::min(box.minX, x);
                box.maxX = std::max(box.maxX, x);
                box.minY = std::min(box.minY, y);
                box.maxY = std::max(box.maxY, y);
            }
        return box;
    }

    /// Whether some pixel of the rectangle x0..x1, y0..y1 has COLOUR.
    bool shows(Rgba colour, int x0, int y0, int x1, int y1) const {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Rgba p = pixel(x, y);
                if (p.r == colour.r && p.g == colour.g && p.b == colour.b) return true;
            }
        return false;
    }

    /// The colour at (x, y) of any 32-bit surface.
    static Rgba pixelOf(SDL_Surface* s, int x, int y) {
        const Uint32 raw = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4);
        Uint8 r, g, b, a;
        SDL_GetRGBA(raw, s->format, &r, &g, &b, &a);
        return {r, g, b, a};
    }

private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
};

/// Whether two colours agree within TOLERANCE on every channel but alpha.
inline ::testing::AssertionResult sameColour(Rgba found, Rgba wanted, int tolerance = 2) {
    if (std::abs(found.r - wanted.r) <= tolerance && std::abs(found.g - wanted.g) <= tolerance &&
        std::abs(found.b - wanted.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "found " << found.r << "," << found.g << "," << found.b << ", wanted "
                                         << wanted.r << "," << wanted.g << "," << wanted.b;
}

} // namespace sdltest
