#include "game/movement/WalkCycle.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/SpriteRenderer.h"
#include "engine/camera/WorldPosition.h"
#include "engine/scene/Describe.h"
#include "engine/scene/SceneObject.h"

namespace game {
namespace {

// Less than this in a frame is standing still: an agent coming to rest creeps by less.
constexpr double kStill = 1e-3;

} // namespace

void WalkCycle::start() {
    if (!sprite) sprite = object().getComponent<engine::SpriteRenderer>();
    if (!standing && sprite) standing = sprite->sprite;
    last_ = engine::worldPositionOf(object());
}

void WalkCycle::update() {
    if (!sprite) return;
    const engine::Vec2 now = engine::worldPositionOf(object());
    const engine::Vec2 step = now - last_;
    last_ = now;
    const double moved = std::hypot(step.x, step.y);
    const double cycle = stride * double(steps.size());
    // A jump past any finite distance (a scene that moves her far off) is no walk either.
    if (!(moved >= kStill) || !std::isfinite(moved) || !(cycle > 0) || !std::isfinite(cycle)) {
        walked_ = 0;
        if (standing) sprite->sprite = standing;
        return;
    }
    if (std::abs(step.x) >= kStill) sprite->flipX = step.x < 0;
    walked_ = std::fmod(walked_ + moved, cycle);
    const auto picture = std::min(steps.size() - 1, size_t(walked_ / stride));
    if (const auto& next = steps[picture]) sprite->sprite = next;
}

void WalkCycle::describe(engine::Describe<WalkCycle>& d) {
    d.field("standing", &WalkCycle::standing)
        .field("steps", &WalkCycle::steps)
        .field("stride", &WalkCycle::stride)
        .field("sprite", &WalkCycle::sprite);
}

NOVELA_REGISTER(WalkCycle)

} // namespace game
