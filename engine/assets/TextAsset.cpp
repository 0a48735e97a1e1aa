#include "engine/assets/TextAsset.h"

#include <fstream>
#include <sstream>

#include "engine/assets/Assets.h"

namespace engine {

std::shared_ptr<TextAsset> TextAsset::load(const std::string& fullPath, const std::string& name) {
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) throw AssetError("cannot read " + name);
    std::ostringstream text;
    text << in.rdbuf();
    return std::make_shared<TextAsset>(name, text.str());
}

} // namespace engine
