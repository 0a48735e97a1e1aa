/*
 * Keeps the parsed JSON of one file for as long as the asset lives, and builds a separate action
 * set from it on each instantiate() call. FileError and InputActionError both leave load() as
 * AssetError, so its callers have one type to catch.
 */
#include "engine/input/InputActionAsset.h"

#include "engine/assets/Assets.h"
#include "engine/core/BoundedJson.h"
#include "engine/core/WholeFile.h"
#include "engine/input/InputActionError.h"

namespace engine {

InputActionAsset::InputActionAsset(std::string name, std::string text) : name_(std::move(name)), text_(std::move(text)) {
    try {
        parsed_ = std::make_unique<const BoundedJson::Json>(BoundedJson::parse(text_));
    } catch (const JsonError& e) {
        throw InputActionError(name_ + ": " + e.what());
    }
}

InputActionAsset::~InputActionAsset() = default;

std::shared_ptr<InputActionAsset> InputActionAsset::load(const std::string& fullPath, const std::string& name) {
    std::string text;
    try {
        text = readWholeFile(fullPath, kMaxBytes);
    } catch (const FileError& e) {
        throw AssetError(name + ": " + e.what());
    }
    // A bad file should stop the scene that names it, not the first frame that uses it.
    std::shared_ptr<InputActionAsset> asset;
    try {
        asset = std::make_shared<InputActionAsset>(name, std::move(text));
        // The set is dropped at once. Building it is what checks maps, actions and bindings; the
        // constructor above only proves the text is JSON.
        asset->instantiate();
    } catch (const InputActionError& e) {
        throw AssetError(e.what());
    }
    return asset;
}

std::unique_ptr<InputActionSet> InputActionAsset::instantiate() const {
    return std::make_unique<InputActionSet>(*parsed_, name_);
}

} // namespace engine
