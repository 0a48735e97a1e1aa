#include "platform/sdl/LabelCache.h"

#include <SDL_ttf.h>

#include "engine/core/Log.h"
#include "platform/sdl/FontLibrary.h"

namespace sdlfront {

const LabelCache::Entry* LabelCache::get(const LabelKey& key) {
    if (key.text.empty() || key.pixelSize < 1) return nullptr;
    if (const Entry* e = textures_.find(key)) return e;
    TTF_Font* font = fonts_.font(key.bold, key.pixelSize);
    if (!font) return nullptr;
    TTF_SetFontWrappedAlign(font, key.align == LabelKey::Align::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                  : key.align == LabelKey::Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                         : TTF_WRAPPED_ALIGN_CENTER);
    ++renders_;
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), SDL_Color{255, 255, 255, 255}, Uint32(key.wrapWidth));
    if (!surface) {
        engine::Log::error("cannot render the label \"" + key.text + "\": " + TTF_GetError());
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    const int w = surface->w;
    const int h = surface->h;
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return &textures_.insert(key, texture, w, h);
}

} // namespace sdlfront
