#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "engine/core/Error.h"

namespace engine {

/// An asset file that cannot be read; the text names the file and why.
class AssetError : public Error {
public:
    using Error::Error;
};

/// The cache of assets read from the content folder. Each file is read once per type and the
/// result shared by every field that names it. An asset type T provides
/// `static std::shared_ptr<T> load(const std::string& fullPath, const std::string& name)`,
/// throwing AssetError when the file cannot be used.
class Assets {
public:
    explicit Assets(std::string contentDir) : contentDir_(std::move(contentDir)) {}

    /// The asset at PATH (relative to the content folder, or absolute), read on first use.
    template <class T> std::shared_ptr<T> load(const std::string& path) {
        // Every load of a scene names the same few dozen pictures again, so an asset is found
        // first by the name it was asked for; the full path is worked out for a new name only.
        ByName& named = byName_[std::type_index(typeid(T))];
        if (auto it = named.find(path); it != named.end()) return std::static_pointer_cast<T>(it->second);
        const std::string full = resolve(path);
        auto key = std::make_pair(std::type_index(typeid(T)), full);
        std::shared_ptr<void> asset;
        if (auto it = cache_.find(key); it != cache_.end()) asset = it->second;
        else asset = cache_[key] = T::load(full, path);
        named.emplace(path, asset);
        return std::static_pointer_cast<T>(asset);
    }

    /// The full path of PATH: absolute paths stay as they are, others are under the content folder.
    std::string resolve(const std::string& path) const;
    const std::string& contentDir() const { return contentDir_; }

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    using ByName = std::unordered_map<std::string, std::shared_ptr<void>, NameHash, std::equal_to<>>;

    std::string contentDir_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache_; // by full path
    std::unordered_map<std::type_index, ByName> byName_;                            // by the name asked for
};

} // namespace engine
