/*
 * Works out full paths by joining text, without checking that files exist.
 */
#include "engine/assets/Assets.h"

namespace engine {

std::string Assets::resolve(const std::string& path) const {
    if (!path.empty() && path.front() == '/') return path;
    return contentDir_ + "/" + path;
}

} // namespace engine
