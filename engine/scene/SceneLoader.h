#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "engine/scene/SceneError.h"

namespace engine {

class Services;
class Scene;
class SceneLoader;

/// A scene file read and parsed once, from which any number of scenes can be built: loading a
/// scene again (a new run of the game, thousands of runs of the simulator) builds it afresh
/// without reading or parsing the file again.
class SceneFile {
public:
    ~SceneFile();
    SceneFile(const SceneFile&) = delete;
    SceneFile& operator=(const SceneFile&) = delete;
    /// How messages name the file.
    const std::string& file() const { return file_; }

private:
    friend class SceneLoader;
    struct Document;
    SceneFile(std::string file, std::unique_ptr<Document> document);
    std::string file_;
    std::unique_ptr<Document> document_;
};

/// Builds a scene from its JSON file. Either the whole scene is built or nothing is: a bad file
/// throws SceneError with one message naming the file, the object path and the field.
///
/// A file is {"objects": [OBJECT...]}; an OBJECT is
///   {"name": "Day", "shown": true, "rect": {...} or "position": [x, y],
///    "components": [{"type": "Text", "text": "Day: 1", ...}], "children": [OBJECT...]}
/// and a rect has "anchorMin", "anchorMax" (or "anchor" for both), "pivot", "position", "size".
/// Nesting is bounded (BoundedJson::kMaxDepth), so objects nest at most about 30 deep.
class SceneLoader {
public:
    /// The largest scene file read; the game scene is about 60 KB.
    static constexpr std::size_t kMaxSceneBytes = 16u << 20;
    /// The most objects one scene holds; the game scene has about 150.
    static constexpr std::size_t kMaxObjects = 5000;
    /// The most references to objects one scene makes. Each is looked up among all the objects,
    /// so the two limits together bound the time a load takes.
    static constexpr std::size_t kMaxReferences = 10000;

    /// Reads `fullPath`; `file` is how messages name it, `name` the scene's name.
    static std::unique_ptr<Scene> load(const std::string& file, const std::string& fullPath, const std::string& name,
                                       int buildIndex, Services& services);
    /// Builds a scene from JSON text already read.
    static std::unique_ptr<Scene> fromText(const std::string& file, const std::string& text, const std::string& name,
                                           int buildIndex, Services& services);

    /// Reads and parses `fullPath` (`file` is how messages name it). Throws SceneError.
    static std::shared_ptr<const SceneFile> read(const std::string& file, const std::string& fullPath);
    /// Parses JSON text already read. Throws SceneError.
    static std::shared_ptr<const SceneFile> parse(const std::string& file, const std::string& text);
    /// Builds a scene from a parsed file. Throws SceneError, naming the object and the field.
    static std::unique_ptr<Scene> build(const SceneFile& source, const std::string& name, int buildIndex,
                                        Services& services);
};

} // namespace engine
