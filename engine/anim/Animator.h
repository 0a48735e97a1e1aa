#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimatorState.h"
#include "engine/scene/Component.h"

namespace engine {

/// An animation controller with named states. Playing a state applies what the scene says for
/// it at once: a picture and colour for this object's image, an offset, objects shown, hidden or
/// moved. The state named by `defaultState` plays when the object first shows.
class Animator : public Component {
    NOVELA_COMPONENT(Animator)
public:
    std::vector<AnimatorState> states;
    std::string defaultState;
    /// The state played last (empty before any).
    std::string currentState;

    /// Plays the state called NAME; an unknown name logs a line naming it and changes nothing.
    void play(std::string name);
    /// The state called NAME, or null.
    const AnimatorState* state(const std::string& name) const;

    void awake() override;

private:
    void apply(const AnimatorState& state);
    /// Where the scene put this object; offsets are measured from here.
    std::optional<Vec2> basePosition_;
};

} // namespace engine
