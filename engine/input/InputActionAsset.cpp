#include "engine/input/InputActionAsset.h"

#include <fstream>
#include <sstream>

#include "engine/assets/Assets.h"
#include "engine/input/InputActionError.h"

namespace engine {

std::shared_ptr<InputActionAsset> InputActionAsset::load(const std::string& fullPath, const std::string& name) {
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) throw AssetError("cannot read " + name);
    std::ostringstream text;
    text << in.rdbuf();
    auto asset = std::make_shared<InputActionAsset>(name, text.str());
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
