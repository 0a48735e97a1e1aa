#pragma once
#include "engine/core/Vec2.h"
#include "engine/registry/TypeInfo.h"

namespace game {

/// Where the dialogue panel sits while one phase of the scene is up: the phase's object and the
/// panel's position in its parent (top left, as the scene writes it).
struct DialoguePlace {
    NOVELA_RECORD(DialoguePlace)
public:
    engine::SceneObject* phase = nullptr;
    engine::Vec2 position;
};

} // namespace game
