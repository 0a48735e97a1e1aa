#include "game/menus/SaveLoadButtons.h"

#include "engine/i18n/Marks.h"
#include "engine/services/Services.h"
#include "game/standing/PlayerVariables.h"
#include "game/standing/SaveSystem.h"

namespace game {

void SaveLoadButtons::Save() {
    if (player && player->SavePlayer()) say(N_("Partida guardada"), doneColor);
    else say(N_("No se pudo guardar la partida"), failedColor);
}

// What the line says follows what the load found, so it agrees with the log: a link to nothing
// is "Save file not found" there and no save here.
void SaveLoadButtons::Load() {
    switch (player ? player->LoadPlayer() : LoadOutcome::Failed) {
    case LoadOutcome::Loaded:
        return say(N_("Partida cargada"), doneColor);
    case LoadOutcome::NoSave:
        return say(N_("No hay partida guardada"), failedColor);
    case LoadOutcome::Failed:
        return say(N_("No se pudo cargar la partida"), failedColor);
    }
}

// A line left from the last time would read as news the next time the menu opens.
void SaveLoadButtons::onDisable() {
    if (message) message->text.clear();
}

void SaveLoadButtons::say(const char* text, const engine::Color& color) {
    if (!message) return;
    message->text = text;
    message->color = color;
}

NOVELA_REGISTER(SaveLoadButtons)

} // namespace game
