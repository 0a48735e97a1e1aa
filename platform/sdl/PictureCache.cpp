#include "platform/sdl/PictureCache.h"

#include <SDL_image.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/WholeFile.h"
#include "platform/sdl/SvgSizer.h"

namespace sdlfront {
namespace {

bool isSvg(const std::string& file) { return file.size() >= 4 && file.compare(file.size() - 4, 4, ".svg") == 0; }

} // namespace

const std::string* PictureCache::svgSource(const std::string& file) {
    if (auto it = svgSources_.find(file); it != svgSources_.end()) return &it->second;
    try {
        return &svgSources_.emplace(file, engine::readWholeFile(file, kMaxSvgBytes)).first->second;
    } catch (const engine::FileError& e) {
        IMG_SetError("%s", e.what());
        return nullptr;
    }
}

SDL_Surface* PictureCache::read(const std::string& file, int width, int height) {
    if (!isSvg(file)) return IMG_Load(file.c_str());
    const std::string* document = svgSource(file);
    if (!document) return nullptr;
    const auto sized = width > 0 && height > 0 ? SvgSizer::sized(*document, width, height) : std::nullopt;
    // Without a viewBox the picture keeps its proportions and may come out a pixel short.
    const std::string& text = sized ? *sized : *document;
    SDL_RWops* in = SDL_RWFromConstMem(text.data(), int(text.size()));
    if (!in) return nullptr;
    SDL_Surface* s = sized ? IMG_LoadSVG_RW(in) : IMG_LoadSizedSVG_RW(in, width, height);
    SDL_RWclose(in);
    return s;
}

void PictureCache::failed(const std::string& file) {
    if (reported_.insert(file).second) engine::Log::error("cannot read the picture " + file + ": " + IMG_GetError());
}

SDL_Point PictureCache::naturalSize(const std::string& file) {
    if (auto it = natural_.find(file); it != natural_.end()) return it->second;
    SDL_Point size{0, 0};
    // An SVG says its size; rasterising a backdrop just to learn it would cost a tenth of a second.
    const std::string* document = isSvg(file) ? svgSource(file) : nullptr;
    const auto declared = document ? SvgSizer::declaredSize(*document) : std::nullopt;
    if (declared) {
        size = {int(std::lround(declared->width)), int(std::lround(declared->height))};
    } else if (SDL_Surface* s = read(file, 0, 0)) {
        size = {s->w, s->h};
        SDL_FreeSurface(s);
    } else {
        failed(file);
    }
    natural_[file] = size;
    return size;
}

const PictureCache::Entry* PictureCache::get(const std::string& file, int width, int height) {
    if (width < 1 || height < 1) return nullptr;
    const bool svg = isSvg(file);
    const Key key = svg ? Key{file, width, height} : Key{file, 0, 0};
    if (const Entry* e = textures_.find(key)) {
        if (svg) latest_[file] = key;
        return e;
    }
    if (reported_.count(file)) return nullptr;
    if (svg && hold_) {
        if (auto it = latest_.find(file); it != latest_.end())
            if (const Entry* e = textures_.find(it->second)) return e;
    }
    ++rasters_;
    SDL_Surface* surface = read(file, svg ? width : 0, svg ? height : 0);
    if (!surface) {
        failed(file);
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    const int w = surface->w;
    const int h = surface->h;
    SDL_FreeSurface(surface);
    if (!texture) {
        failed(file);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // A PNG is scaled to every size it is drawn at, and a held SVG for a few frames; smooth
    // scaling keeps them from looking jagged. An SVG at its own size is copied pixel for pixel.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    if (svg) latest_[file] = key;
    return &textures_.insert(key, texture, w, h);
}

} // namespace sdlfront
