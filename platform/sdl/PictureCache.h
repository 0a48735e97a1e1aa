#pragma once
#include <SDL.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "platform/sdl/TextureCache.h"

namespace sdlfront {

/// Picture textures for one renderer. An SVG is rasterised at exactly the pixel size it is drawn,
/// so it stays sharp at any window size, and again when that size changes; a PNG is read once and
/// scaled by the renderer.
class PictureCache {
public:
    using Key = std::tuple<std::string, int, int>; // file, pixel width, pixel height (0, 0 for a PNG)
    using Entry = TextureCache<Key>::Entry;

    /// The largest SVG document read; the game's pictures are under 20 KB.
    static constexpr std::size_t kMaxSvgBytes = 8u << 20;

    explicit PictureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

    /// The texture of FILE for drawing at width x height pixels, made on first use; null when the
    /// file cannot be read (logged once per file). The entry's size may differ from the one asked
    /// for while rasters are held.
    const Entry* get(const std::string& file, int width, int height);
    /// The picture's own size in pixels (an SVG's declared size), or 0 x 0 when unreadable.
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
    const std::string* svgSource(const std::string& file);
    void failed(const std::string& file);

    SDL_Renderer* renderer_;
    TextureCache<Key> textures_;
    std::map<std::string, Key> latest_; // the texture each SVG was last drawn from
    std::map<std::string, SDL_Point> natural_;
    std::map<std::string, std::string> svgSources_; // read once, rewritten for every size
    std::set<std::string> reported_;
    bool hold_ = false;
    int rasters_ = 0;
};

} // namespace sdlfront
