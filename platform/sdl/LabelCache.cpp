/*
 * Turns label texts into white textures and keeps them by key. On a miss, get fetches the font,
 * has drawnText shorten an overlong text, renders it to a surface and uploads that as a texture.
 * The entry is stored under the full key, so a shortened label is also found again without
 * measuring it anew.
 */
#include "platform/sdl/LabelCache.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/LabelLimit.h"

namespace sdlfront {

std::string LabelCache::drawnText(const LabelKey& key) {
    const std::size_t fitting = LabelLimit::fittingBytes(key.text, key.pixelSize, key.wrapWidth);
    if (fitting == key.text.size()) return key.text;
    std::string cut = key.text.substr(0, fitting);
    // Keyed by a hash: the text itself may run to megabytes.
    if (log_.firstReport("label cut " + std::to_string(std::hash<std::string>{}(key.text)))) {
        // The message quotes the label's opening words, ending on a whole character.
        std::size_t quoted = std::min<std::size_t>(40, cut.size());
        while (quoted > 0 && quoted < cut.size() && (static_cast<unsigned char>(cut[quoted]) & 0xC0) == 0x80) --quoted;
        log_.error("the label \"" + cut.substr(0, quoted) + "...\" is too long to draw whole (" +
                           std::to_string(key.text.size()) + " bytes); it is cut after " + std::to_string(fitting));
    }
    // The ellipsis comes on top of the limit: 3000 ASCII letters at size 20, wrapped at 400
    // pixels, stop at 1024 bytes and are drawn as 1027.
    return cut + std::string(LabelLimit::kEllipsis);
}

const LabelCache::Entry* LabelCache::get(const LabelKey& key) {
    if (key.text.empty() || key.pixelSize < 1) return nullptr;
    if (const Entry* e = textures_.find(key)) return e;
    TTF_Font* font = fonts_.font(key.bold, key.pixelSize);
    if (!font) return nullptr;
    // The font object is shared between labels and keeps the last alignment set, so each render
    // has to set its own.
    TTF_SetFontWrappedAlign(font, key.align == LabelKey::Align::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                  : key.align == LabelKey::Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                         : TTF_WRAPPED_ALIGN_CENTER);
    ++renders_;
    const std::string text = drawnText(key);
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, Uint32(key.wrapWidth));
    if (!surface) {
        log_.error("cannot render the label \"" + text + "\": " + TTF_GetError());
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    // The size is taken now because the surface is freed before the texture is stored.
    const int w = surface->w;
    const int h = surface->h;
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return &textures_.insert(key, texture, w, h);
}

} // namespace sdlfront
