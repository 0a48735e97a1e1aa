#pragma once
#include <memory>
#include <vector>

#include "engine/assets/Picture.h"
#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

/// Makes a walking character look it. She faces the way she goes (her pictures face right, so
/// walking left mirrors them) and steps through `steps` as she covers ground, one picture every
/// `stride` world units, so her feet keep pace with the floor at any speed; standing still she
/// shows `standing` and keeps facing the way she last walked. It watches only where its object
/// is, so a tap-to-walk agent and the keyboard mover look the same, and a paused game, where
/// nothing moves, shows her standing.
class WalkCycle : public engine::Component {
    NOVELA_COMPONENT(WalkCycle)
public:
    /// The picture of her standing; the sprite's own at the start when none is given.
    std::shared_ptr<engine::Picture> standing;
    /// The pictures of one whole walk cycle, in order.
    std::vector<std::shared_ptr<engine::Picture>> steps;
    /// World units walked for each picture of the cycle.
    double stride = 70;
    /// The picture she is drawn with; the one on her own object when none is given.
    engine::SpriteRenderer* sprite = nullptr;

    void start() override;
    void update() override;

private:
    engine::Vec2 last_;
    double walked_ = 0;
};

} // namespace game
