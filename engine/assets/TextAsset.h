#pragma once
#include <cstddef>
#include <memory>
#include <string>

namespace engine {

/// A text file from the content folder, such as a compiled story.
class TextAsset {
public:
    static constexpr bool kIsAsset = true;
    /// The largest text asset read; the game's stories are a few kilobytes.
    static constexpr std::size_t kMaxBytes = 32u << 20;
    TextAsset(std::string name, std::string text) : name_(std::move(name)), text_(std::move(text)) {}

    /// Reads the file; throws AssetError when it cannot be read.
    static std::shared_ptr<TextAsset> load(const std::string& fullPath, const std::string& name);

    /// The path it was named by, relative to the content folder.
    const std::string& name() const { return name_; }
    const std::string& text() const { return text_; }

private:
    std::string name_;
    std::string text_;
};

} // namespace engine
