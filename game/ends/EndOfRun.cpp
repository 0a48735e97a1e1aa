/*
 * Polls the stat block every frame and, at the first failure or ending it shows, swaps the game
 * for the run's summary. The over flag makes the swap happen once, and loading the scene again
 * starts afresh.
 */
#include "game/ends/EndOfRun.h"

#include "engine/scene/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/Services.h"
#include "game/ends/RunSummary.h"
#include "game/standing/PlayerVariables.h"
#include "game/standing/RunRecord.h"

namespace game {

void EndOfRun::update() {
    if (over || !stats) return;
    const auto failure = stats->failureShown();
    const auto ending = stats->endingShown();
    if (!failure && !ending) return;
    over = true;
    engine::setShownIfThere(play, false);
    // Noted before the summary is filled, because the summary reads the record, its endDay
    // included.
    if (record) record->noteEnd();
    if (summary && record) summary->show(*record, *stats, failure, ending);
}

void EndOfRun::PlayAgain() { services().requestSceneLoad(services().activeSceneIndex()); }

void EndOfRun::describe(engine::Describe<EndOfRun>& d) {
    d.field("stats", &EndOfRun::stats)
        .field("record", &EndOfRun::record)
        .field("play", &EndOfRun::play)
        .field("summary", &EndOfRun::summary)
        .field("over", &EndOfRun::over);
    d.op(OpName::PlayAgain, &EndOfRun::PlayAgain);
}

NOVELA_REGISTER(EndOfRun)

} // namespace game
