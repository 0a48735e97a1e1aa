/*
 * Turns what is left on the production board, and then the music picked, into the day's success
 * percentage. Acceptance comes from its operation or from update, which polls the deletion count;
 * either way SelectProduction adds the options' scores to the total held by porcentage. A music
 * operation then adds any bonus to that same total, and AcceptFinal copies it and finishes the
 * production through phase. Acceptance has to come before the music, since the copy is taken when
 * the music is picked.
 */
#include "game/production/AceptScene.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/scene/Describe.h"
#include "engine/scene/SceneObject.h"
#include "game/casting/UICastingMinigame.h"
#include "game/daycycle/PhaseChange.h"
#include "game/production/OnProductionSelect.h"
#include "game/production/OptionTag.h"
#include "game/production/ShowOptions.h"
#include "game/scripting/FeelingsControl.h"
#include "game/scripting/NovelaType.h"
#include "game/standing/PlayerVariables.h"

namespace game {

using engine::setShownIfThere;

void AceptScene::start() { typeSelectedMusic.clear(); }

void AceptScene::update() { CheckDeleted(); }

void AceptScene::CheckDeleted() {
    // An exact match with 3, so the step to 4 below keeps the next frame from scoring the same
    // board again. ResetSelection puts the count back to 0, which arms this for the next
    // production.
    if (!prodSelect || prodSelect->Deleted != kDeletionsToAccept) return;
    AcceptProduction();
    // Past three, so the acceptance happens once per production.
    ++prodSelect->Deleted;
}

void AceptScene::AcceptProduction() {
    SelectProduction();
    setShownIfThere(Production, false);
    setShownIfThere(AcptBtn, false);
    if (phase) setShownIfThere(phase->Music, true);
}

void AceptScene::SelectProduction() {
    if (!shop) return;
    const auto& tags = shop->FinalListOrder;
    const GameRules& rules = rulesOfRun(phase ? phase->playerVariables : nullptr);
    if (porcentage)
        for (auto tag : tags) porcentage->successPercent += option::scoreOf(tag, rules);
    // Corrupt exactly when a corruption option is still on the board: the options are dealt in
    // random order, so which selector shows one says nothing.
    if (feelingsControl)
        feelingsControl->isCorrupted = std::find(tags.begin(), tags.end(), option::kCorruption) != tags.end();
}

// The shared path of the four music operations. The bonus has to be in porcentage before
// AcceptFinal runs, because that is where the total is copied.
void AceptScene::pickMusic(engine::SceneObject* option, const char* genre, std::int32_t novelaType) {
    SelectedMusic = option;
    typeSelectedMusic = genre;
    log().info(genre);
    // Music of the day's type (the one the casting scored against) adds what the rules say.
    const double bonus = rulesOfRun(phase ? phase->playerVariables : nullptr).matchingMusicScore;
    // With a total of 55 and a bonus of 10, music of the day's type gives 65 and other music
    // leaves 55. A bonus of 0 skips the log line as well.
    if (porcentage && bonus != 0 && porcentage->genreType == novelaType) {
        porcentage->successPercent += bonus;
        log().info("La música va con la novela");
    }
    AcceptFinal();
}

void AceptScene::OnMusicSelect1() { pickMusic(mp1, "Romance", novela::kRomance); }
void AceptScene::OnMusicSelect2() { pickMusic(mp2, "Drama", novela::kDrama); }
void AceptScene::OnMusicSelect3() { pickMusic(mp3, "Suspense", novela::kSuspense); }
void AceptScene::OnMusicSelect4() { pickMusic(mp4, "Comedy", novela::kComedy); }

void AceptScene::AcceptFinal() {
    // Without porcentage the previous successPercent stays. The phase is told last, once the final
    // figure is in place.
    if (porcentage) successPercent = porcentage->successPercent;
    log().info(engine::numberText(successPercent));
    if (phase) phase->OnProductionFinish();
}

void AceptScene::Reset() {
    for (auto* option : {op1, op2, op3, op4}) setShownIfThere(option, true);
    // The flag is read through shop, not through feelingsControl. A missing link counts as not
    // corrupt, so op5 and op6 are then hidden and not left as they were.
    const bool corrupt = shop && shop->corrupted && shop->corrupted->isCorrupted;
    setShownIfThere(op5, corrupt);
    setShownIfThere(op6, corrupt);
}

void AceptScene::describe(engine::Describe<AceptScene>& d) {
    d.field("Production", &AceptScene::Production)
        .field("op1", &AceptScene::op1)
        .field("op2", &AceptScene::op2)
        .field("op3", &AceptScene::op3)
        .field("op4", &AceptScene::op4)
        .field("op5", &AceptScene::op5)
        .field("op6", &AceptScene::op6)
        .field("mp1", &AceptScene::mp1)
        .field("mp2", &AceptScene::mp2)
        .field("mp3", &AceptScene::mp3)
        .field("mp4", &AceptScene::mp4)
        .field("AcptBtn", &AceptScene::AcptBtn)
        .field("SelectedMusic", &AceptScene::SelectedMusic)
        .field("typeSelectedMusic", &AceptScene::typeSelectedMusic)
        .field("successPercent", &AceptScene::successPercent)
        .field("prodSelect", &AceptScene::prodSelect)
        .field("phase", &AceptScene::phase)
        .field("shop", &AceptScene::shop)
        .field("porcentage", &AceptScene::porcentage)
        .field("feelingsControl", &AceptScene::feelingsControl);
    d.op("CheckDeleted", &AceptScene::CheckDeleted)
        .op(OpName::AcceptProduction, &AceptScene::AcceptProduction)
        .op("SelectProduction", &AceptScene::SelectProduction)
        .op(OpName::OnMusicSelect[0], &AceptScene::OnMusicSelect1)
        .op(OpName::OnMusicSelect[1], &AceptScene::OnMusicSelect2)
        .op(OpName::OnMusicSelect[2], &AceptScene::OnMusicSelect3)
        .op(OpName::OnMusicSelect[3], &AceptScene::OnMusicSelect4)
        .op("AcceptFinal", &AceptScene::AcceptFinal)
        .op("Reset", &AceptScene::Reset);
}

NOVELA_REGISTER(AceptScene)

} // namespace game
