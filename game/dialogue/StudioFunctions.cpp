#include "game/dialogue/StudioFunctions.h"

#include "engine/scene/Scene.h"
#include "game/scripting/FeelingsControl.h"
#include "game/standing/PlayerVariables.h"
#include "story/Story.h"

#include <cstdint>
#include <vector>

namespace game {
namespace {

// The scene's first component of class C, hidden objects included, found by its registered type
// (one pointer compared a component, where a cast would compare names).
template <class C> const C* studioPart(const engine::Scene& scene) {
    return static_cast<const C*>(scene.root().componentOfType(engine::typeInfoOf<C>()));
}

// A story function that gives a field of COMPONENT, read at the moment the story asks; without the
// component the function stays unbound.
template <class C>
void bindField(story::Story& story, const C* component, const char* name, std::int32_t C::*field) {
    if (!component) return;
    story.bindExternalFunction(name, [component, field](const std::vector<story::Value>&) {
        return story::Value::makeInt(component->*field);
    });
}

} // namespace

StudioFunctions::StudioFunctions(const engine::Scene& scene)
    : stats_(studioPart<PlayerVariables>(scene)), board_(studioPart<FeelingsControl>(scene)) {}

void StudioFunctions::bind(story::Story& story) const {
    bindField(story, stats_, "reputation", &PlayerVariables::reputation);
    bindField(story, stats_, "money", &PlayerVariables::money);
    bindField(story, stats_, "rating", &PlayerVariables::rating);
    bindField(story, stats_, "goodActions", &PlayerVariables::goodActions);
    bindField(story, stats_, "cycle", &PlayerVariables::cycle);
    bindField(story, board_, "tipoNovela", &FeelingsControl::tipoNovela);
}

} // namespace game
