#pragma once
#include <SDL.h>

#include <string>
#include <tuple>

#include "engine/ui/Text.h"
#include "platform/sdl/TextureCache.h"

namespace engine {
class Log;
}

namespace sdlfront {

class FontLibrary;

/// Everything that changes how a label's glyphs are laid out. The colour is not part of it:
/// labels are rendered white and tinted when drawn, so a colour change or a button tint costs
/// nothing.
struct LabelKey {
    using Align = engine::TextAlignment;
    std::string text;
    int pixelSize = 0;
    bool bold = false;
    int wrapWidth = 0; // pixels; 0 breaks lines at newlines only
    Align align = Align::Center;
    friend bool operator==(const LabelKey&, const LabelKey&) = default;
    // Spelt out rather than a defaulted <=>: the browser build's libc++ has no <=> for strings.
    friend bool operator<(const LabelKey& a, const LabelKey& b) {
        return std::tie(a.text, a.pixelSize, a.bold, a.wrapWidth, a.align) <
               std::tie(b.text, b.pixelSize, b.bold, b.wrapWidth, b.align);
    }
};

/// Label textures for one renderer: an unchanged label is rendered once and reused every frame.
/// A text too long to render in a few milliseconds is cut with an ellipsis (LabelLimit).
class LabelCache {
public:
    using Entry = TextureCache<LabelKey>::Entry;

    /// A cache that draws on RENDERER with FONTS and names what it cannot draw in LOG.
    LabelCache(SDL_Renderer* renderer, FontLibrary& fonts, engine::Log& log)
        : renderer_(renderer), fonts_(fonts), log_(log) {}

    /// The label's texture (white glyphs on transparent), rendered on first use; null when there
    /// is nothing to draw or rendering failed.
    const Entry* get(const LabelKey& key);
    /// Ends a frame, dropping labels that were not drawn for a while.
    void endFrame() { textures_.endFrame(); }
    /// Drops every texture.
    void clear() { textures_.clear(); }
    /// How many labels are kept.
    std::size_t size() const { return textures_.size(); }
    /// How many times a label was rendered anew (tests and benchmarks watch it).
    int renders() const { return renders_; }

private:
    /// The key's text, cut to what LabelLimit allows with an ellipsis (said once per text in a
    /// run, however many renderers draw it: a screenshot has one of its own).
    std::string drawnText(const LabelKey& key);

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    engine::Log& log_;
    TextureCache<LabelKey> textures_;
    int renders_ = 0;
};

} // namespace sdlfront
