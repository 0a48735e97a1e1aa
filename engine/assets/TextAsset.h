#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <typeinfo>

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

    /// A T made from the text by `make` on the first call and kept with the asset after, so
    /// that everything that reads the asset the same way shares one (a story's compiled
    /// program, parsed once however often it plays). When `make` throws, nothing is kept and
    /// the next call tries again. An asset keeps one such thing; asking for another type
    /// replaces it.
    template <class T, class Make> std::shared_ptr<const T> derived(Make&& make) const {
        if (!derived_ || derivedType_ != &typeid(std::shared_ptr<const T>)) {
            std::shared_ptr<const T> made = make(text_);
            derived_ = made;
            derivedType_ = &typeid(std::shared_ptr<const T>);
            return made;
        }
        return std::static_pointer_cast<const T>(derived_);
    }

private:
    std::string name_;
    std::string text_;
    mutable std::shared_ptr<const void> derived_;
    mutable const std::type_info* derivedType_ = nullptr;
};

} // namespace engine
