#pragma once
#include "engine/core/Color.h"
#include "engine/scene/Describe.h"
#include "engine/ui/Text.h"

namespace game {

class PlayerVariables;

/// The pause menu's "Guardar" and "Cargar": they save or load the stat block and say on the
/// menu how it went, in one short line that the player can see until the menu closes. A save or
/// load that failed says so; it is never shown as done.
class SaveLoadButtons : public engine::Component {
    NOVELA_COMPONENT(SaveLoadButtons)
public:
    PlayerVariables* player = nullptr;
    /// The line that answers each press; emptied whenever the menu closes.
    engine::Text* message = nullptr;
    engine::Color doneColor{0.165f, 0.090f, 0.188f, 1};
    engine::Color failedColor{0.612f, 0.133f, 0.157f, 1};

    /// Saves the stats: "Partida guardada", or "No se pudo guardar la partida".
    void Save();
    /// Loads the saved stats: "Partida cargada"; "No hay partida guardada" before the first
    /// save; "No se pudo cargar la partida" for a file that cannot be read or is not a save.
    void Load();

    void onDisable() override;

    static void describe(engine::Describe<SaveLoadButtons>& d) {
        d.field("player", &SaveLoadButtons::player)
            .field("message", &SaveLoadButtons::message)
            .field("doneColor", &SaveLoadButtons::doneColor)
            .field("failedColor", &SaveLoadButtons::failedColor);
        d.op("Save", &SaveLoadButtons::Save).op("Load", &SaveLoadButtons::Load);
    }

private:
    void say(const char* text, const engine::Color& color);
};

} // namespace game
