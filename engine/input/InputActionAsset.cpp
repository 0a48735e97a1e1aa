#include "engine/input/InputActionAsset.h"

#include "engine/assets/Assets.h"
#include "engine/core/WholeFile.h"
#include "engine/input/InputActionError.h"

namespace engine {

std::shared_ptr<InputActionAsset> InputActionAsset::load(const std::string& fullPath, const std::string& name) {
    std::shared_ptr<InputActionAsset> asset;
    try {
        asset = std::make_shared<InputActionAsset>(name, readWholeFile(fullPath, kMaxBytes));
    } catch (const FileError& e) {
        throw AssetError(name + ": " + e.what());
    }
    // A bad file should stop the scene that names it, not the first frame that uses it.
    try {
        asset->instantiate();
    } catch (const InputActionError& e) {
        throw AssetError(e.what());
    }
    return asset;
}

std::unique_ptr<InputActionSet> InputActionAsset::instantiate() const {
    return std::make_unique<InputActionSet>(text_, name_);
}

} // namespace engine
