#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/input/InputActionSet.h"

namespace engine {

/// An action set file from the content folder (content/input/*.json). The file is read, parsed
/// and checked once (the engine's asset cache keeps the asset); each user makes its own set from
/// it, with its own enabled flags and subscribers.
class InputActionAsset {
public:
    static constexpr bool kIsAsset = true;
    /// The largest input set read; a real one is a few kilobytes.
    static constexpr std::size_t kMaxBytes = 1u << 20;
    /// The asset NAME of TEXT; throws InputActionError when the text is not JSON.
    InputActionAsset(std::string name, std::string text);
    ~InputActionAsset();

    /// Reads the file and checks that it builds; throws AssetError with the set's message otherwise.
    static std::shared_ptr<InputActionAsset> load(const std::string& fullPath, const std::string& name);

    /// The path it was named by, relative to the content folder.
    const std::string& name() const { return name_; }
    const std::string& text() const { return text_; }
    /// A new set built from the file; the caller owns it.
    std::unique_ptr<InputActionSet> instantiate() const;

private:
    std::string name_;
    std::string text_;
    std::unique_ptr<const nlohmann::ordered_json> parsed_;
};

} // namespace engine
