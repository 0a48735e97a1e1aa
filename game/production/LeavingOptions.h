#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

class OnProductionSelect;
class ShowOptions;

/// A deleted production option leaves with a short animation: a copy of its picture shrinks
/// and fades where it lay, while the option itself is gone at once (it no longer counts, and
/// the board takes the next press). The copies lie above the music card, so the third
/// deletion, which accepts the production, is seen leaving too.
class LeavingOptions : public engine::Component {
    NOVELA_COMPONENT(LeavingOptions)
public:
    static constexpr std::size_t kSelectors = 6;

    /// The draw, whose selectors are watched.
    ShowOptions* shop = nullptr;
    /// Counts the deletions: only a selector hidden by a deletion leaves this way.
    OnProductionSelect* selection = nullptr;
    /// One picture per selector, in the selectors' order, hidden while nothing leaves; each
    /// lies in a rectangle that fills the canvas from its top left.
    std::vector<engine::SceneObject*> copies;
    /// How long a deleted option takes to leave, in game seconds (the pause menu holds it).
    double seconds = 0.35;

    void onEnable() override;
    void update() override;

private:
    /// What the board looked like at the last frame, so a deletion shows as a change.
    void remember();
    void startLeaving(std::size_t selector);
    void moveOn(std::size_t selector, double now);

    std::array<bool, kSelectors> shown_{};
    std::array<double, kSelectors> leftAt_{}; // game time; negative while not leaving
    std::int32_t deleted_ = 0;
};

} // namespace game
