/*
 * Switches an object between named looks. play() finds a state by name and apply() writes its
 * sprite, colour, offset, visibility and moves at once, with no blending over time. Offsets count
 * from a base position recorded once, before the first state can move the object.
 */
#include "engine/anim/Animator.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

void AnimatorMove::describe(Describe<AnimatorMove>& d) {
    d.field("target", &AnimatorMove::target).field("position", &AnimatorMove::position);
}

NOVELA_REGISTER_RECORD(AnimatorMove)

void AnimatorState::describe(Describe<AnimatorState>& d) {
    d.field("name", &AnimatorState::name)
        .field("sprite", &AnimatorState::sprite)
        .field("color", &AnimatorState::color)
        .field("offset", &AnimatorState::offset)
        .field("show", &AnimatorState::show)
        .field("hide", &AnimatorState::hide)
        .field("moves", &AnimatorState::moves);
}

NOVELA_REGISTER_RECORD(AnimatorState)

void Animator::describe(Describe<Animator>& d) {
    d.field("states", &Animator::states)
        .field("defaultState", &Animator::defaultState)
        .field("currentState", &Animator::currentState)
        .op("Play", &Animator::play);
}

NOVELA_REGISTER(Animator)

void Animator::awake() {
    if (!basePosition_) basePosition_ = std::as_const(object()).transform().position;
    // A currentState that is already set keeps the default from being played over it.
    if (!defaultState.empty() && currentState.empty()) play(defaultState);
}

const AnimatorState* Animator::state(const std::string& name) const {
    for (auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

void Animator::play(std::string name) {
    const AnimatorState* found = state(name);
    if (!found) {
        // An unknown name changes nothing: the look and currentState stay as they were.
        log().error("Animator on " + object().path() + " has no state \"" + name + "\"");
        return;
    }
    apply(*found);
    currentState = name;
}

void Animator::apply(const AnimatorState& s) {
    // play() may run before awake(), and the base must be read before the offset below moves the
    // object.
    if (!basePosition_) basePosition_ = std::as_const(object()).transform().position;
    if (auto* image = object().getComponent<Image>()) {
        if (s.sprite) image->sprite = s.sprite;
        if (s.color) image->color = *s.color;
    } else if (auto* label = object().getComponent<Text>(); label && s.color) {
        label->color = *s.color;
    }
    // Measured from the base, not the present position, so replaying a state does not drift: base
    // x 100 with offset 10 gives 110 each time. A state without an offset leaves the position
    // alone.
    if (s.offset) object().setPosition(*basePosition_ + *s.offset);
    // Hiding comes first, so an object in both lists ends up shown.
    for (auto* o : s.hide)
        if (o) o->setShown(false);
    for (auto* o : s.show)
        if (o) o->setShown(true);
    // These positions are set as given, not added to a base, and come last, so they override the
    // offset if a target is this object.
    for (auto& m : s.moves)
        if (m.target) m.target->setPosition(m.position);
}

} // namespace engine
