/*
 * Checks a picture's extension and that a regular file exists before constructing it; the contents
 * are not checked here.
 */
#include "engine/assets/Picture.h"

#include <filesystem>

#include "engine/assets/Assets.h"

namespace engine {

std::shared_ptr<Picture> Picture::load(const std::string& fullPath, const std::string& name) {
    const std::string extension = std::filesystem::path(fullPath).extension().string();
    // The match is exact, so "hero.PNG" is refused.
    if (extension != ".svg" && extension != ".png") throw AssetError(name + " is not an SVG or PNG picture");
    if (!std::filesystem::is_regular_file(fullPath)) throw AssetError("cannot read " + name);
    return std::make_shared<Picture>(name, fullPath);
}

} // namespace engine
