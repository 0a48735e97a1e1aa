#include "game/dialogue/StudioFunctions.h"

#include "engine/scene/Scene.h"
#include "game/scripting/FeelingsControl.h"
#include "game/standing/PlayerVariables.h"
#include "story/Story.h"

#include <cstdint>
#include <vector>

namespace game {
namespace {

// The scene's first component of class C, hidden objects included, found by its registered type:
// a story is bound at every conversation, and a cast at each of the scene's hundreds of components
// on the way made the look a tenth of a simulated run.
template <class C> const C* studioPart(const engine::Scene& scene) {
    return static_cast<const C*>(scene.root().componentOfType(engine::typeInfoOf<C>()));
}

// A story function that gives a field of COMPONENT, read at the moment the story asks. The
// component is the scene's, found once when the story is bound: finding it walks the scene, and a
// story may ask at every line. Components go only with their scene, and so does the story, which
// the scene's dialogue runner holds. Without the component the function stays unbound.
template <class C>
void bindField(story::Story& story, const C* component, const char* name, std::int32_t C::*field) {
    if (!component) return;
    story.bindExternalFunction(name, [component, field](const std::vector<story::Value>&) {
        return story::Value::makeInt(component->*field);
    });
}

} // namespace

void bindStudioFunctions(story::Story& story, const engine::Scene& scene) {
    const PlayerVariables* stats = studioPart<PlayerVariables>(scene);
    bindField(story, stats, "reputation", &PlayerVariables::reputation);
    bindField(story, stats, "money", &PlayerVariables::money);
    bindField(story, stats, "rating", &PlayerVariables::rating);
    bindField(story, stats, "goodActions", &PlayerVariables::goodActions);
    bindField(story, stats, "cycle", &PlayerVariables::cycle);
    bindField(story, studioPart<FeelingsControl>(scene), "tipoNovela", &FeelingsControl::tipoNovela);
}

} // namespace game
