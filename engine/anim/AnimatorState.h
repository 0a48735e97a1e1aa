#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Picture.h"
#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/registry/TypeInfo.h"

namespace engine {

/// Puts another object at a position when a state plays (a dialogue layout moving the portrait).
struct AnimatorMove {
    NOVELA_RECORD(AnimatorMove)
public:
    SceneObject* target = nullptr;
    Vec2 position;
};

/// One named state of an animator and what playing it changes. Whatever a state leaves out
/// stays as the previous state left it.
struct AnimatorState {
    NOVELA_RECORD(AnimatorState)
public:
    std::string name;
    /// The picture of the animator's own image.
    std::shared_ptr<Picture> sprite;
    /// The colour of the animator's own image or label.
    std::optional<Color> color;
    /// The animator's own position, relative to where the scene put it.
    std::optional<Vec2> offset;
    std::vector<SceneObject*> show;
    std::vector<SceneObject*> hide;
    std::vector<AnimatorMove> moves;
};

} // namespace engine
