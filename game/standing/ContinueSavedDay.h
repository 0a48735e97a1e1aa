#pragma once
#include <optional>

#include "game/standing/PlayerData.h"
#include "game/standing/SaveSystem.h"

namespace engine {
class Services;
}

namespace game {

/// The saved day that the next game scene starts from: the menu that continues a run puts it
/// here, the engine carries it over the scene load (Services::carried), and the stat block
/// takes it when its scene starts. Empty for a new run.
struct SavedDayToPlay {
    std::optional<PlayerData> day;
};

/// Reads the save and asks for the game scene (build index GAME_SCENE) to start afresh at the
/// saved day with the saved figures, in the saved run's mode (which becomes the engine's chosen
/// one). Anything but Loaded comes with the reader's log line, and
/// then nothing is asked for.
LoadOutcome continueSavedDay(engine::Services& services, int gameScene);

} // namespace game
