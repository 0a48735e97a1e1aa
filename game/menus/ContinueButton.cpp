/*
 * Shows the button according to whether a save exists when the scene starts, and on a press tries
 * to load that save into the next scene. The existence check and the load are separate steps, so
 * the load's outcome is handled on its own.
 */
#include "game/menus/ContinueButton.h"

#include "engine/scene/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/Services.h"
#include "game/standing/ContinueSavedDay.h"
#include "game/standing/SaveSystem.h"

namespace game {

void ContinueButton::start() {
    const bool saved = SaveSystem::saveIsThere(services().dataFolder());
    object().setShown(saved);
    // Without a save the layout is left as the scene set it, with no gap for a hidden button.
    if (saved && layout) layout->play(layoutState);
}

void ContinueButton::Continue() {
    // The save was there when the menu opened; it may have gone or gone bad since.
    switch (continueSavedDay(services(), services().activeSceneIndex() + 1)) {
    // Nothing is written on success; only the two failures need the message line.
    case LoadOutcome::Loaded: return;
    case LoadOutcome::NoSave: return engine::showIfThere(message, engine::Message::words("No hay partida guardada"));
    case LoadOutcome::Failed: return engine::showIfThere(message, engine::Message::words("No se pudo cargar la partida"));
    }
}

void ContinueButton::describe(engine::Describe<ContinueButton>& d) {
    d.field("message", &ContinueButton::message)
        .field("layout", &ContinueButton::layout)
        .field("layoutState", &ContinueButton::layoutState);
    d.op("Continue", &ContinueButton::Continue);
}

NOVELA_REGISTER(ContinueButton)

} // namespace game
