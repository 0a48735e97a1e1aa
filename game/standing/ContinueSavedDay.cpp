#include "game/standing/ContinueSavedDay.h"

#include "engine/services/Services.h"

namespace game {

LoadOutcome continueSavedDay(engine::Services& services, int gameScene) {
    LoadOutcome outcome = LoadOutcome::Failed;
    std::optional<PlayerData> saved = SaveSystem::LoadPlayer(services, &outcome);
    if (!saved) return outcome;
    services.carried<SavedDayToPlay>().day = *saved;
    services.requestSceneLoad(gameScene);
    return LoadOutcome::Loaded;
}

} // namespace game
