#pragma once
#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace game {

class Confirmation;
class PlayerVariables;
class RunRecord;

/// The pause menu's "Guardar" and "Cargar", which say on the menu how it went, in one short line
/// that the player can see until the menu closes; a save or load that failed says so and is
/// never shown as done. The save holds five figures and no phase, so "Guardar" keeps the
/// figures the day in play started with, and "Cargar" starts the game again at that day with
/// them, as the main menu's "Continuar" does, rather than changing figures under a phase.
class SaveLoadButtons : public engine::Component {
    NOVELA_COMPONENT(SaveLoadButtons)
public:
    PlayerVariables* player = nullptr;
    /// Where the day's starting figures are kept; without it the live stats are saved.
    RunRecord* record = nullptr;
    /// Asked before a save replaces the one on disk; its "Sí" calls Replace.
    Confirmation* replaceQuestion = nullptr;
    /// The line that answers each press; emptied whenever the menu closes.
    engine::Text* message = nullptr;
    engine::Color doneColor{0.165f, 0.090f, 0.188f, 1};
    engine::Color failedColor{0.612f, 0.133f, 0.157f, 1};

    /// Saves the day's starting figures, asking first when a save is there already.
    void Save();
    /// Saves them whatever is there: "Partida guardada: comienzo del día N", or "No se pudo
    /// guardar la partida".
    void Replace();
    /// Starts the saved day afresh (the scene loads again); "No hay partida guardada" before
    /// the first save, "No se pudo cargar la partida" for a file that cannot be read or is not
    /// a save.
    void Load();

    void onDisable() override;

private:
    void say(engine::Message text, const engine::Color& color);
};

} // namespace game
