#pragma once
#include <SDL.h>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/scene/Transform.h"
#include "engine/ui/ColourSwap.h"
#include "platform/sdl/TextureCache.h"

namespace engine {
class Log;
}

namespace sdlfront {

/// Picture textures for one renderer. An SVG is rasterised at exactly the pixel size it is drawn,
/// so it stays sharp at any window size, and again when that size changes; a PNG is read once and
/// scaled by the renderer. Nothing a picture or a scene declares can make a raster larger than
/// the window calls for: a PNG's declared size is checked before it is decoded, and an SVG drawn
/// far larger than the window is rasterised only where it shows.
class PictureCache {
public:
    /// File, whole drawn width and height in pixels (0, 0 for a PNG), then the part of that
    /// rasterised: x, y, width, height (all 0 for the whole).
    using Key = std::tuple<std::string, std::int64_t, std::int64_t, int, int, int, int>;
    using Entry = TextureCache<Key>::Entry;

    /// The largest SVG document read; the game's pictures are under 20 KB.
    static constexpr std::size_t kMaxSvgBytes = 8u << 20;
    /// The largest PNG file read (its pixels are bounded by PngHeader).
    static constexpr std::size_t kMaxPngBytes = 32u << 20;
    /// The largest raster made, on a side and in all (128 MB).
    static constexpr int kMaxRasterSide = 16384;
    static constexpr std::int64_t kMaxRasterPixels = std::int64_t(1) << 25;
    /// An SVG whose proportions must be found by rasterising it is rasterised this small.
    static constexpr int kProportionProbe = 512;

    /// A texture and the part of it to copy.
    struct Piece {
        SDL_Texture* texture = nullptr;
        SDL_Rect source{0, 0, 0, 0};
    };

    /// A cache that draws on RENDERER and names what it cannot read in LOG (once per engine).
    PictureCache(SDL_Renderer* renderer, engine::Log& log) : renderer_(renderer), log_(log) {}

    /// The texture of FILE for drawing at width x height pixels, made on first use; null when the
    /// file cannot be read or the size is past the raster limits (logged once per file). The
    /// entry's size may differ from the one asked for while rasters are held.
    const Entry* get(const std::string& file, int width, int height);
    /// What to draw where FILE covers WHOLE (pixels with whole-number edges, perhaps far past
    /// an output of OUTPUT pixels) and SHOWN, within WHOLE, is the part inside the output: the
    /// texture, and its part that lands on SHOWN. An SVG drawn at up to twice the output on each
    /// side is rasterised whole, so it is reused as it moves; a larger one only for SHOWN.
    std::optional<Piece> piece(const std::string& file, const engine::Rect& whole, const SDL_Rect& shown,
                               SDL_Point output);
    /// The name to draw FILE by with its colours swapped (SvgRecolour): a picture of its own,
    /// rasterised and kept apart from FILE. FILE itself when there are no swaps or it is no SVG.
    std::string recoloured(const std::string& file, const std::vector<engine::ColourSwap>& swaps);
    /// The picture's own size in pixels (a PNG's or an SVG's declared size), or 0 x 0 when
    /// unreadable. An SVG that declares none in plain pixels gives its proportions instead, at
    /// most kProportionProbe on a side.
    SDL_Point naturalSize(const std::string& file);
    /// While HOLD is set (the window is being resized), an SVG asked for at a new size is drawn
    /// from its latest texture instead, stretched: rasterising a full-screen picture takes longer
    /// than a frame, and a resize asks for a new size every frame. The renderer lifts the hold
    /// once the size stays put, and the pictures come out sharp again.
    void holdRasters(bool hold) { hold_ = hold; }
    /// Ends a frame, dropping textures that were not drawn for a while.
    void endFrame() { textures_.endFrame(); }
    /// Drops every texture.
    void clear() {
        textures_.clear();
        latest_.clear();
    }
    std::size_t size() const { return textures_.size(); }
    /// How many times a picture was read and rasterised (tests and benchmarks watch it).
    int rasters() const { return rasters_; }

private:
    SDL_Surface* read(const std::string& file, int width, int height);
    SDL_Surface* readPng(const std::string& file);
    SDL_Surface* rasterise(const std::string& document);
    const std::string* svgSource(const std::string& file);
    const Entry* keep(const Key& key, SDL_Surface* surface);
    void failed(const std::string& file);

    SDL_Renderer* renderer_;
    engine::Log& log_;
    TextureCache<Key> textures_;
    std::map<std::string, Key> latest_; // the texture each SVG was last drawn from
    std::map<std::string, SDL_Point> natural_;
    std::map<std::string, std::string> svgSources_; // read once, rewritten for every size
    // the recoloured pictures' names: what each is made from
    std::map<std::string, std::pair<std::string, std::vector<engine::ColourSwap>>> recolourings_;
    std::set<std::string> reported_; // files that failed: never read again by this cache
    bool hold_ = false;
    int rasters_ = 0;
};

} // namespace sdlfront
