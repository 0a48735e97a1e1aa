#pragma once
#include "engine/physics/Collider2D.h"
#include "engine/scene/Component.h"

namespace engine {

/// A rectangle of `size` world units centred on its object's world position plus `offset`.
class BoxCollider2D : public Collider2D {
    NOVELA_COMPONENT(BoxCollider2D)
public:
    Vec2 size{1, 1};

    std::vector<Vec2> worldOutline() const override;
};

} // namespace engine
