/*
 * Turns picture files into textures and finds the part of a texture to copy. A request looks for a
 * finished texture first, then for an earlier failure, and only then decodes: SVG text is fetched
 * through one store of sources, resized or cropped as text and then rasterised, while PNG bytes
 * pass a header check before decoding. Both kinds end as a surface that is uploaded and filed
 * under its key. A step that fails leaves its reason as the SDL error text, which must still be
 * there when the failure is logged.
 */
#include "platform/sdl/PictureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/WholeFile.h"
#include "platform/sdl/PngHeader.h"
#include "platform/sdl/SvgRecolour.h"
#include "platform/sdl/SvgSizer.h"

namespace sdlfront {
namespace {

// The match is case-sensitive: a name ending in ".SVG" takes the PNG path.
bool isSvg(const std::string& file) { return file.size() >= 4 && file.compare(file.size() - 4, 4, ".svg") == 0; }

bool withinRasterLimits(std::int64_t width, std::int64_t height) {
    // The sides are tested first, so the product cannot overflow for the large sizes refused here.
    // Both tests matter: 10000 x 4000 passes on its sides but has 40,000,000 pixels, over the
    // 33,554,432 allowed.
    return width <= PictureCache::kMaxRasterSide && height <= PictureCache::kMaxRasterSide &&
           width * height <= PictureCache::kMaxRasterPixels;
}

// The part of a texture of TEXTURE pixels, stretched over WHOLE, that lands on SHOWN.
SDL_Rect sourceOf(const engine::Rect& whole, const SDL_Rect& shown, int textureWidth, int textureHeight) {
    // Texture pixels per drawn pixel. A texture 100 wide over a whole at x 10 and 200 wide gives
    // 0.5; a shown part at x 60, 51 wide, then runs from 25 to ceil(50.5) = 51, so 26 texture
    // pixels are copied.
    const double kx = textureWidth / whole.width;
    const double ky = textureHeight / whole.height;
    // Stopping one short of the texture's end leaves room for the far edge to be at least x0 + 1,
    // so the source is never empty and the later clamp's bounds stay in order.
    const int x0 = std::clamp(int(std::floor((shown.x - whole.x) * kx)), 0, textureWidth - 1);
    const int y0 = std::clamp(int(std::floor((shown.y - whole.y) * ky)), 0, textureHeight - 1);
    const int x1 = std::clamp(int(std::ceil((shown.x + shown.w - whole.x) * kx)), x0 + 1, textureWidth);
    const int y1 = std::clamp(int(std::ceil((shown.y + shown.h - whole.y) * ky)), y0 + 1, textureHeight);
    return {x0, y0, x1 - x0, y1 - y0};
}

/// The picture that LOAD decodes from BYTES, read through a stream over them that LOAD leaves open.
template <class Load> SDL_Surface* decoded(const std::string& bytes, Load load) {
    // The stream reads the caller's memory without copying it, so the bytes must outlive the load.
    // Empty bytes give no stream, and so a null picture.
    SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!in) return nullptr;
    SDL_Surface* s = load(in);
    SDL_RWclose(in);
    return s;
}

} // namespace

std::string PictureCache::recoloured(const std::string& file, const std::vector<engine::ColourSwap>& swaps) {
    if (swaps.empty() || !isSvg(file)) return file;
    std::string name = "recoloured(";
    for (std::size_t i = 0; i < swaps.size() && i < SvgRecolour::kMaxSwaps; ++i)
        name += SvgRecolour::hex(swaps[i].from) + ">" + SvgRecolour::hex(swaps[i].to) + " ";
    name += ") " + file; // still ends in ".svg"
    // A name already known keeps its entry, so asking again on every draw is harmless. The entry
    // is what lets svgSource turn this name, which is no file on disk, back into a document.
    recolourings_.try_emplace(name, file, swaps);
    return name;
}

// Returns a pointer into a map whose nodes stay put when others are added, so it survives the
// nested call below that adds the original.
const std::string* PictureCache::svgSource(const std::string& file) {
    if (auto it = svgSources_.find(file); it != svgSources_.end()) return &it->second;
    if (auto it = recolourings_.find(file); it != recolourings_.end()) {
        // A recoloured picture starts from its original's cached text, so several recolourings
        // share one file read. If that read fails, the inner call has already set the error text.
        const std::string* original = svgSource(it->second.first);
        if (!original) return nullptr;
        return &svgSources_.emplace(file, SvgRecolour::recoloured(*original, it->second.second)).first->second;
    }
    try {
        return &svgSources_.emplace(file, engine::readWholeFile(file, kMaxSvgBytes)).first->second;
    } catch (const engine::FileError& e) {
        // The message goes in as an argument, not as the format, so a percent sign in a path does
        // no harm.
        IMG_SetError("%s", e.what());
        return nullptr;
    }
}

SDL_Surface* PictureCache::readPng(const std::string& file) {
    std::string bytes;
    try {
        bytes = engine::readWholeFile(file, kMaxPngBytes);
    } catch (const engine::FileError& e) {
        IMG_SetError("%s", e.what());
        return nullptr;
    }
    if (const auto refusal = PngHeader::refusal(bytes)) {
        IMG_SetError("%s", refusal->c_str());
        return nullptr;
    }
    return decoded(bytes, IMG_LoadPNG_RW);
}

SDL_Surface* PictureCache::rasterise(const std::string& document) { return decoded(document, IMG_LoadSVG_RW); }

SDL_Surface* PictureCache::read(const std::string& file, int width, int height) {
    if (!isSvg(file)) return readPng(file);
    const std::string* document = svgSource(file);
    if (!document) return nullptr;
    if (const auto sized = width > 0 && height > 0 ? SvgSizer::sized(*document, width, height) : std::nullopt)
        return rasterise(*sized);
    // Without a viewBox the picture keeps its proportions and may come out a pixel short; asked
    // for no size, it would come out at whatever size it claims, so it is kept small.
    const bool sized = width > 0 && height > 0;
    // Serves both cases: the size asked for, or the probe when none was. A picture twice as wide
    // as high probes to 512 x 256.
    return decoded(*document, [&](SDL_RWops* in) {
        return IMG_LoadSizedSVG_RW(in, sized ? width : kProportionProbe, sized ? height : kProportionProbe);
    });
}

void PictureCache::failed(const std::string& file) {
    // The set silences repeats within this cache, and the log's own check those from elsewhere.
    // Membership also makes get and piece refuse new rasters of the file at any size, while
    // textures already made are still served.
    if (reported_.insert(file).second && log_.firstReport("picture " + file))
        log_.error("cannot read the picture " + file + ": " + IMG_GetError());
}

SDL_Point PictureCache::naturalSize(const std::string& file) {
    if (auto it = natural_.find(file); it != natural_.end()) return it->second;
    SDL_Point size{0, 0};
    if (isSvg(file)) {
        // An SVG says its size; rasterising a backdrop just to learn it would cost a tenth of a second.
        const std::string* document = svgSource(file);
        const auto declared = document ? SvgSizer::declaredSize(*document) : std::nullopt;
        // A declared size past the limit falls through to the probe, which keeps only the
        // proportions; the test also keeps the rounding below within int.
        if (declared && declared->width <= kMaxRasterSide && declared->height <= kMaxRasterSide) {
            size = {int(std::lround(declared->width)), int(std::lround(declared->height))};
        } else if (SDL_Surface* s = document ? read(file, 0, 0) : nullptr) {
            size = {s->w, s->h};
            SDL_FreeSurface(s);
        } else {
            failed(file);
        }
    } else if (SDL_Surface* s = readPng(file)) {
        size = {s->w, s->h};
        SDL_FreeSurface(s);
    } else {
        failed(file);
    }
    // A failure is remembered too, as 0 x 0, so an unreadable file is not read again on every
    // call.
    natural_[file] = size;
    return size;
}

// Takes ownership of the surface and frees it whether or not the upload works. A null surface
// means that the read failed, with the reason in the SDL error text.
const PictureCache::Entry* PictureCache::keep(const Key& key, SDL_Surface* surface) {
    const std::string& file = std::get<0>(key);
    if (!surface) {
        failed(file);
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    // Taken before the surface is freed; the entry records the real raster size, which can differ
    // from the size in the key.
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
    return &textures_.insert(key, texture, w, h);
}

const PictureCache::Entry* PictureCache::get(const std::string& file, int width, int height) {
    if (width < 1 || height < 1) return nullptr;
    const bool svg = isSvg(file);
    // Zeros in a PNG's key make every drawn size share one texture; an SVG gets one for each size.
    const Key key = svg ? Key{file, width, height, 0, 0, 0, 0} : Key{file, 0, 0, 0, 0, 0, 0};
    if (const Entry* e = textures_.find(key)) {
        if (svg) latest_[file] = key;
        return e;
    }
    if (reported_.count(file)) return nullptr;
    // The latest texture may have been dropped since, in which case the lookup fails and the
    // picture is rasterised even during a hold. A held texture does not change latest_, which
    // still names the last one made or found at its exact size.
    if (svg && hold_) {
        if (auto it = latest_.find(file); it != latest_.end())
            if (const Entry* e = textures_.find(it->second)) return e;
    }
    if (svg && !withinRasterLimits(width, height)) {
        IMG_SetError("%dx%d pixels is past the largest raster made", width, height);
        failed(file);
        return nullptr;
    }
    // Counts attempts, so a read that fails is included.
    ++rasters_;
    const Entry* e = keep(key, read(file, svg ? width : 0, svg ? height : 0));
    if (e && svg) latest_[file] = key;
    return e;
}

std::optional<PictureCache::Piece> PictureCache::piece(const std::string& file, const engine::Rect& whole,
                                                       const SDL_Rect& shown, SDL_Point output) {
    // Written as negated comparisons so that a NaN size is refused as well.
    if (!(whole.width >= 1) || !(whole.height >= 1) || shown.w < 1 || shown.h < 1) return std::nullopt;
    const bool svg = isSvg(file);
    const auto wholeWidth = std::int64_t(whole.width);
    const auto wholeHeight = std::int64_t(whole.height);
    // For a 1280 x 720 output, an SVG is rasterised whole up to 2560 x 1440; past either side it
    // is cropped. A PNG comes here at any size.
    if (!svg || (wholeWidth <= 2 * std::int64_t(output.x) && wholeHeight <= 2 * std::int64_t(output.y) &&
                 withinRasterLimits(wholeWidth, wholeHeight))) {
        // The caps matter for a PNG drawn huge: they keep the casts within int, and its size plays
        // no part in its key.
        const Entry* e = get(file, int(std::min<std::int64_t>(wholeWidth, kMaxRasterSide)),
                             int(std::min<std::int64_t>(wholeHeight, kMaxRasterSide)));
        if (!e) return std::nullopt;
        // Mapped through the entry's own size, since a held raster may be smaller or larger than
        // the whole.
        return Piece{e->texture, sourceOf(whole, shown, e->width, e->height)};
    }
    // Drawn far larger than the window: only the part that shows is rasterised, at its size.
    const SvgSizer::Part part{int(shown.x - whole.x), int(shown.y - whole.y), shown.w, shown.h};
    // The part is measured from the whole's corner: a whole at x -1000 shown from x 0 gives part.x
    // 1000. Moving the picture by a pixel therefore makes a new key and a new raster.
    const Key key{file, wholeWidth, wholeHeight, part.x, part.y, part.width, part.height};
    if (const Entry* e = textures_.find(key)) return Piece{e->texture, {0, 0, e->width, e->height}};
    if (reported_.count(file)) return std::nullopt;
    const std::string* document = svgSource(file);
    if (!document) {
        failed(file);
        return std::nullopt;
    }
    const auto cropped = SvgSizer::cropped(*document, whole.width, whole.height, part);
    if (!cropped) {
        // Without a viewBox no part can be cut out: the whole picture, as large as the output
        // allows, is stretched instead.
        const double k = std::min(double(output.x) / whole.width, double(output.y) / whole.height);
        // A whole of 4000 x 1000 on a 1000 x 800 output gives k = 0.25 and a request for 1000 x
        // 250. The floor of 1 is for very thin pictures, whose short side would truncate to 0 and
        // be refused by get.
        const Entry* e = get(file, std::max(1, int(whole.width * k)), std::max(1, int(whole.height * k)));
        if (!e) return std::nullopt;
        return Piece{e->texture, sourceOf(whole, shown, e->width, e->height)};
    }
    ++rasters_;
    const Entry* e = keep(key, rasterise(*cropped));
    if (!e) return std::nullopt;
    // The raster holds just the shown part, so all of it is copied.
    return Piece{e->texture, {0, 0, e->width, e->height}};
}

} // namespace sdlfront
