/*
 * Reads a whole file into a shared TextAsset and turns a FileError into an AssetError that starts
 * with the asset's name.
 */
#include "engine/assets/TextAsset.h"

#include "engine/assets/Assets.h"
#include "engine/core/WholeFile.h"

namespace engine {

std::shared_ptr<TextAsset> TextAsset::load(const std::string& fullPath, const std::string& name) {
    try {
        return std::make_shared<TextAsset>(name, readWholeFile(fullPath, kMaxBytes));
    } catch (const FileError& e) {
        throw AssetError(name + ": " + e.what());
    }
}

} // namespace engine
