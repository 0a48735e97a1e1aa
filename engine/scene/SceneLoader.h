#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "engine/scene/SceneError.h"

namespace engine {

class Engine;
class Scene;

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
                                       int buildIndex, Engine& engine);
    /// Builds a scene from JSON text already read.
    static std::unique_ptr<Scene> fromText(const std::string& file, const std::string& text, const std::string& name,
                                           int buildIndex, Engine& engine);
};

} // namespace engine
