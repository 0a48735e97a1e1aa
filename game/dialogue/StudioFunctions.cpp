#include "game/dialogue/StudioFunctions.h"

#include "engine/scene/Scene.h"
#include "game/scripting/FeelingsControl.h"
#include "game/standing/PlayerVariables.h"
#include "story/Story.h"

#include <cstdint>
#include <vector>

namespace game {
namespace {

// A story function that gives a field of the scene's component C. The component is looked up on
// every call, so a story never reads one that has gone.
template <class C>
void bindField(story::Story& story, const engine::Scene& scene, const char* name, std::int32_t C::*field) {
    if (!scene.findComponent<C>()) return;
    story.bindExternalFunction(name, [&scene, field](const std::vector<story::Value>&) {
        const C* component = scene.findComponent<C>();
        return story::Value::makeInt(component ? component->*field : 0);
    });
}

} // namespace

void bindStudioFunctions(story::Story& story, const engine::Scene& scene) {
    bindField(story, scene, "reputation", &PlayerVariables::reputation);
    bindField(story, scene, "money", &PlayerVariables::money);
    bindField(story, scene, "rating", &PlayerVariables::rating);
    bindField(story, scene, "goodActions", &PlayerVariables::goodActions);
    bindField(story, scene, "cycle", &PlayerVariables::cycle);
    bindField(story, scene, "tipoNovela", &FeelingsControl::tipoNovela);
}

} // namespace game
