#include "game/standing/ContinueSavedDay.h"

#include "engine/services/Services.h"

namespace game {

LoadOutcome continueSavedDay(engine::Services& services, int gameScene) {
    LoadOutcome outcome = LoadOutcome::Failed;
    std::optional<SavedRun> saved = SaveSystem::LoadPlayer(services, &outcome);
    if (!saved) return outcome;
    services.carried<SavedDayToPlay>().day = saved->stats;
    // The saved run goes on in its own mode, and so do the games started after it.
    services.carried<ChosenMode>().mode = saved->mode;
    services.requestSceneLoad(gameScene);
    return LoadOutcome::Loaded;
}

} // namespace game
