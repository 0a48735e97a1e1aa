#include "game/menus/SaveLoadButtons.h"

#include <utility>

#include "engine/i18n/Message.h"
#include "engine/scene/Describe.h"
#include "engine/services/Services.h"
#include "game/menus/Confirmation.h"
#include "game/standing/ContinueSavedDay.h"
#include "game/standing/PlayerVariables.h"
#include "game/standing/RunRecord.h"
#include "game/standing/SaveSystem.h"

namespace game {

void SaveLoadButtons::Save() {
    if (replaceQuestion && SaveSystem::saveIsThere(services().dataFolder())) replaceQuestion->Ask();
    else Replace();
}

void SaveLoadButtons::Replace() {
    using engine::Message;
    if (!player) {
        say(Message::words("No se pudo guardar la partida"), failedColor);
        return;
    }
    const PlayerData day = record ? record->dayStart : PlayerData(*player);
    if (SaveSystem::SaveStats(day, player->mode, services()))
        say(Message::words("Partida guardada: comienzo del día {0}").with({Message::number(day.cycle)}), doneColor);
    else
        say(Message::words("No se pudo guardar la partida"), failedColor);
}

// What the line says follows what the load found, so it agrees with the log: a link to nothing
// is "Save file not found" there and no save here.
void SaveLoadButtons::Load() {
    using engine::Message;
    // Loading answers the question of replacing the save: the line below it says what happened.
    if (replaceQuestion) replaceQuestion->No();
    // On success the scene loads again at the end of this frame, so the line is not seen long.
    switch (continueSavedDay(services(), services().activeSceneIndex())) {
    case LoadOutcome::Loaded:
        return say(Message::words("Partida cargada"), doneColor);
    case LoadOutcome::NoSave:
        return say(Message::words("No hay partida guardada"), failedColor);
    case LoadOutcome::Failed:
        return say(Message::words("No se pudo cargar la partida"), failedColor);
    }
}

// A line left from the last time would read as news the next time the menu opens.
void SaveLoadButtons::onDisable() {
    if (message) message->text.clear();
}

void SaveLoadButtons::say(engine::Message text, const engine::Color& color) {
    if (!message) return;
    message->show(std::move(text));
    message->color = color;
}

void SaveLoadButtons::describe(engine::Describe<SaveLoadButtons>& d) {
    d.field("player", &SaveLoadButtons::player)
        .field("record", &SaveLoadButtons::record)
        .field("replaceQuestion", &SaveLoadButtons::replaceQuestion)
        .field("message", &SaveLoadButtons::message)
        .field("doneColor", &SaveLoadButtons::doneColor)
        .field("failedColor", &SaveLoadButtons::failedColor);
    d.op("Save", &SaveLoadButtons::Save).op("Replace", &SaveLoadButtons::Replace).op("Load", &SaveLoadButtons::Load);
}

NOVELA_REGISTER(SaveLoadButtons)

} // namespace game
