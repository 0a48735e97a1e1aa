#pragma once
#include <memory>
#include <string>

namespace engine {

/// A picture (SVG or PNG) from the content folder. The headless engine only knows where it is;
/// the renderer reads and rasterises it at the size it is drawn.
class Picture {
public:
    static constexpr bool kIsAsset = true;
    Picture(std::string name, std::string fullPath) : name_(std::move(name)), fullPath_(std::move(fullPath)) {}

    /// Checks that the file exists and is an SVG or PNG; throws AssetError otherwise.
    static std::shared_ptr<Picture> load(const std::string& fullPath, const std::string& name);

    /// The path it was named by, relative to the content folder.
    const std::string& name() const { return name_; }
    const std::string& fullPath() const { return fullPath_; }

private:
    std::string name_;
    std::string fullPath_;
};

} // namespace engine
