#include "game/menus/Confirmation.h"

#include "engine/scene/Describe.h"
#include "engine/scene/SceneObject.h"

namespace game {

void Confirmation::Ask() { object().setShown(true); }

void Confirmation::Yes() {
    object().setShown(false);
    // A copy, should a handler change what the question does next time.
    const std::vector<engine::ClickBinding> bound = onYes;
    for (const engine::ClickBinding& binding : bound) binding.invoke();
}

void Confirmation::No() { object().setShown(false); }

// Hidden with its page while it waited: by the page's next showing the question is gone. Only
// then: hiding a question that is still on screen (the scene unloading) would walk its objects
// once more.
void Confirmation::onDisable() {
    if (!object().visible()) object().setShown(false);
}

void Confirmation::describe(engine::Describe<Confirmation>& d) {
    d.field("onYes", &Confirmation::onYes);
    d.op(OpName::Ask, &Confirmation::Ask).op("Yes", &Confirmation::Yes).op("No", &Confirmation::No);
}

NOVELA_REGISTER(Confirmation)

} // namespace game
