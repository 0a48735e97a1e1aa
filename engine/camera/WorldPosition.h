#pragma once
#include "engine/core/Vec2.h"

namespace engine {

class SceneObject;

/// Where an object the camera draws sits in the world (y up): its own position added to those of
/// its parents, as a child moves with its parent. Parents that are UI rectangles add nothing,
/// since their positions are canvas points rather than world units.
Vec2 worldPositionOf(const SceneObject& object);

/// Puts an object the camera draws at a world position, whatever its parents' positions are.
void setWorldPositionOf(SceneObject& object, Vec2 world);

} // namespace engine
