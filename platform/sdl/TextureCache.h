#pragma once
#include <SDL.h>

#include <cstdint>
#include <map>

namespace sdlfront {

/// Textures made for a renderer, kept while they are drawn. An entry that no frame has used for
/// `keepFrames` frames is destroyed, so labels whose text changes and pictures drawn at an old
/// window size do not pile up, while one that flickers between two values is not remade.
template <class Key> class TextureCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };

    explicit TextureCache(std::uint64_t keepFrames = 120) : keepFrames_(keepFrames) {}
    ~TextureCache() { clear(); }
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The entry for KEY, marked as used this frame, or null.
    const Entry* find(const Key& key) {
        auto it = entries_.find(key);
        if (it == entries_.end()) return nullptr;
        it->second.lastUsed = frame_;
        return &it->second;
    }
    /// Keeps TEXTURE (the cache owns it from now on) under KEY, marked as used this frame.
    const Entry& insert(const Key& key, SDL_Texture* texture, int width, int height) {
        Entry& e = entries_[key];
        if (e.texture) SDL_DestroyTexture(e.texture);
        e = {texture, width, height, frame_};
        return e;
    }
    /// Ends a frame: destroys the entries left unused for too long.
    void endFrame() {
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (frame_ - it->second.lastUsed >= keepFrames_) {
                SDL_DestroyTexture(it->second.texture);
                it = entries_.erase(it);
            } else {
                ++it;
            }
        }
        ++frame_;
    }
    /// Destroys every texture (the renderer lost them, or is going away).
    void clear() {
        for (auto& [key, e] : entries_) SDL_DestroyTexture(e.texture);
        entries_.clear();
    }
    std::size_t size() const { return entries_.size(); }

private:
    std::map<Key, Entry> entries_;
    std::uint64_t keepFrames_;
    std::uint64_t frame_ = 0;
};

} // namespace sdlfront
