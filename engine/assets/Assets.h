#pragma once
#include <map>
#include <memory>
#include "engine/core/Error.h"
#include <string>
#include <typeindex>
#include <utility>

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
        const std::string full = resolve(path);
        auto key = std::make_pair(std::type_index(typeid(T)), full);
        if (auto it = cache_.find(key); it != cache_.end()) return std::static_pointer_cast<T>(it->second);
        auto asset = T::load(full, path);
        cache_[key] = asset;
        return asset;
    }

    /// The full path of PATH: absolute paths stay as they are, others are under the content folder.
    std::string resolve(const std::string& path) const;
    const std::string& contentDir() const { return contentDir_; }

private:
    std::string contentDir_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache_;
};

} // namespace engine
