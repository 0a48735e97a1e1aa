/*
 * Runs one casting from the first offer to the score. CastMinigameStart clears the last result,
 * takes over the novela type, has the roster rebuilt and offers the men; ButtonsSelect stores a
 * pick, offers the women after the first and works out score and cost after the second. Both
 * offers pass through offer(), which deals actors from a working list into castOptions, the list a
 * button's number is looked up in.
 */
#include "game/casting/UICastingMinigame.h"

#include <algorithm>
#include <array>

#include "engine/services/Services.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/i18n/Marks.h"
#include "engine/scene/Describe.h"
#include "engine/scene/SceneObject.h"
#include "game/casting/ActorFaces.h"
#include "game/casting/CastingController.h"
#include "game/daycycle/PhaseChange.h"
#include "game/standing/PlayerVariables.h"
#include "game/scripting/FeelingsControl.h"
#include "game/scripting/NovelaType.h"

namespace game {
namespace {

using engine::setTextIfThere;
using engine::showIfThere;

// Each quality has its colour on the slot's background and character image.
const std::array<engine::Color, Person::kTopQuality> kQualityTints{{
    {187 / 255.f, 105 / 255.f, 177 / 255.f, 1},
    {142 / 255.f, 200 / 255.f, 240 / 255.f, 1},
    {226 / 255.f, 196 / 255.f, 10 / 255.f, 1},
    {119 / 255.f, 93 / 255.f, 79 / 255.f, 1},
    {223 / 255.f, 109 / 255.f, 89 / 255.f, 1},
}};

// Name, quality and words, in that order: slot 2 uses gameTexts 6, 7 and 8.
constexpr size_t kLabelsPerSlot = 3;
constexpr std::int32_t kPicks = 2;

// Null past the end of the list, so a scene with fewer labels or images than slots is handled like
// one with an unset entry.
template <class T> T* at(const std::vector<T*>& list, size_t i) { return i < list.size() ? list[i] : nullptr; }

/// One word a line, each as "- word", every line ending in a break; each word is drawn in the
/// actor's gender ("Coqueto", "Coqueta").
engine::Message wordLines(const ActorWords& words, const std::string& gender) {
    engine::Message lines = engine::Message::verbatim("");
    for (const auto& w : words)
        lines += engine::Message::verbatim("- ") + engine::Message::words(w, gender) + engine::Message::verbatim("\n");
    return lines;
}

// The type alone decides; the words on the card are the player's clue to it and are not scored.
bool fits(const Person& actor, std::int32_t type) { return actor.actorType == type; }

} // namespace

void UICastingMinigame::start() {
    totalSum = 0;
    successPercent = 0;
}

void UICastingMinigame::CastMinigameStart() {
    totalSum = 0;
    successPercent = 0;
    // An undecided type is left for the men's offer to draw.
    genreType = genre ? genre->tipoNovela : novela::kUndecided;
    // The tutorial day is a romance whatever the board decided.
    if (phase && phase->onTutorial) genreType = novela::kRomance;
    counterSelected = 0;
    // Emptied, not replaced: from the second casting on these are the roster's own lists, which
    // must start empty before the roster rebuilds them.
    selectedCast.clear();
    maleCasting->clear();
    femaleCasting->clear();
    // Without a controller both lists stay empty, so the offer fills no slot and every button
    // press is turned away.
    castControl = castController ? castController->getComponent<CastingController>() : nullptr;
    if (castControl) castControl->CastCreation();
    InitiateMaleUI();
}

void UICastingMinigame::InitiateMaleUI() {
    offer(N_("Please select a Male actor:"), maleCastSprites, maleCasting, castControl ? castControl->GetMaleCast() : nullptr,
          true);
}

// Leaves the type as the men's offer settled it, so both picks are scored against the same one.
void UICastingMinigame::InitiateFemaleUI() {
    offer(N_("Please select a Female actor:"), femaleCastSprites, femaleCasting,
          castControl ? castControl->GetFemaleCast() : nullptr, false);
}

void UICastingMinigame::offer(const char* instruction, const Pictures& pictures, CastList& working,
                              const CastList& roster, bool settleType) {
    setTextIfThere(instructionsText, instruction);
    castOptions.clear();
    // A copy, so that pictures can be taken off as they are used without shrinking the scene's own
    // list.
    Pictures pool = pictures;
    // The fallback type, the other slots' actors and the pictures share one generator; the fit
    // slot has its own.
    const Draw draw = generators();
    const Draw fitDraw = generators();
    if (settleType) {
        // The upper end of the draw is left out, hence the + 1 that lets comedy come up.
        if (!novela::isDecided(genreType)) genreType = draw(novela::kRomance, novela::kComedy + 1);
        log().info("Genre Type: " + engine::numberText(genreType));
    }
    // Shares the roster's list instead of copying it, so the shuffle and the erasures below change
    // the roster itself. The next casting therefore has to rebuild it.
    if (roster) working = roster;
    // The fit slot takes the first fitting actor it finds, so it is this shuffle that varies who
    // that is.
    ShuffleList(*working);
    // One slot is sure to get an actor of the day's type while the list has one; the others may
    // get one by chance.
    const auto fitSlot = size_t(fitDraw(0, std::int32_t(kSlots)));

    for (size_t slot = 0; slot < kSlots && !working->empty(); ++slot) {
        auto chosen = working->end();
        if (slot == fitSlot)
            chosen = std::find_if(working->begin(), working->end(), [this](const auto& a) { return fits(*a, genreType); });
        // The roster always holds a fitting actor; a list without one still fills the slot.
        if (chosen == working->end())
            chosen = working->begin() + std::ptrdiff_t(indexIn(working->size(), draw));
        // Holds the actor itself, since the erase below makes the iterator invalid while the
        // quality is still needed.
        const auto actor = *chosen;
        castOptions.push_back(actor);
        showInSlot(slot, *actor);
        working->erase(chosen);
        tintSlot(slot, actor->quality);
        if (!pool.empty()) {
            const size_t k = indexIn(pool.size(), draw);
            if (auto* image = at(castImages, slot)) image->sprite = pool[k];
            pool.erase(pool.begin() + std::ptrdiff_t(k));
        }
        // Comes after the picture is set, so the drawn sprite cannot overwrite what dress does to
        // the image.
        if (auto* image = at(castImages, slot); image && faces) faces->dress(*image, *actor);
    }
}

void UICastingMinigame::showInSlot(size_t slot, const Person& actor) {
    using engine::Message;
    showIfThere(at(gameTexts, kLabelsPerSlot * slot), Message::words(actor.name, actor.gender));
    showIfThere(at(gameTexts, kLabelsPerSlot * slot + 1), Message::words("Quality: ") + Message::number(actor.quality));
    showIfThere(at(gameTexts, kLabelsPerSlot * slot + 2), wordLines(actor.qualifications, actor.gender));
}

// Quality 1 takes the first tint; a quality outside the table leaves the slot's colours as they
// were.
void UICastingMinigame::tintSlot(size_t slot, std::int32_t quality) {
    if (quality < 1 || quality > std::int32_t(kQualityTints.size())) return;
    const auto& tint = kQualityTints[size_t(quality - 1)];
    if (auto* image = at(bgList, slot)) image->color = tint;
    if (auto* image = at(characterImageList, slot)) image->color = tint;
}

// Shuffles in place by swapping a drawn entry into the last open position and then closing that
// position. With four actors, one of places 0 to 3 goes to 3, then one of 0 to 2 to 2, then one of
// 0 to 1 to 1. Lists of none or one are left alone.
Cast& UICastingMinigame::ShuffleList(Cast& shuffleList) {
    const Draw draw = generators();
    for (auto n = std::int32_t(shuffleList.size()); n > 1;) {
        const size_t k = indexIn(size_t(n), draw);
        --n;
        std::swap(shuffleList[k], shuffleList[size_t(n)]);
    }
    return shuffleList;
}

void UICastingMinigame::ButtonsSelect(std::int32_t num) {
    // A slot button bound to a slot that holds no actor picks nothing.
    if (num < 0 || size_t(num) >= castOptions.size()) {
        log().info("ButtonsSelect: no actor in slot " + engine::numberText(num));
        return;
    }
    ++counterSelected;
    // Stored before the women are offered, because that offer empties castOptions.
    selectedCast.push_back(castOptions[size_t(num)]);
    if (counterSelected < kPicks) {
        InitiateFemaleUI();
        return;
    }
    const Person& man = *selectedCast[0];
    const Person& woman = *selectedCast[1];
    // Only fitting actors add to the score, but both are paid. A fitting man of quality 4 (value
    // 2.0) with a woman of quality 3 (1.5) who does not fit gives a totalSum of 2.0 and an
    // actorCost of 3.5. The sum peaks at 5.0, with two fitting actors of quality 5.
    totalSum = (fits(man, genreType) ? man.value : 0.0) + (fits(woman, genreType) ? woman.value : 0.0);
    successPercent = totalSum * rulesOfRun(phase ? phase->playerVariables : nullptr).scorePerFittingValue;
    actorCost = man.value + woman.value;
    log().info("Succes Percentage: " + engine::numberText(successPercent) + "%");
    // Comes last, so that score and cost are already set when the phase moves on.
    if (phase) phase->OnCastingFinish();
}

void UICastingMinigame::RestartButton() { services().requestSceneLoad(services().activeSceneIndex()); }

void UICastingMinigame::describe(engine::Describe<UICastingMinigame>& d) {
    d.field("genreType", &UICastingMinigame::genreType)
        .field("genre", &UICastingMinigame::genre)
        .field("totalSum", &UICastingMinigame::totalSum)
        .field("successPercent", &UICastingMinigame::successPercent)
        .field("actorCost", &UICastingMinigame::actorCost)
        .field("castControl", &UICastingMinigame::castControl)
        .field("castController", &UICastingMinigame::castController)
        .field("maleCasting", &UICastingMinigame::maleCasting)
        .field("femaleCasting", &UICastingMinigame::femaleCasting)
        .field("castOptions", &UICastingMinigame::castOptions)
        .field("gameTexts", &UICastingMinigame::gameTexts)
        .field("bgList", &UICastingMinigame::bgList)
        .field("characterImageList", &UICastingMinigame::characterImageList)
        .field("femaleCastSprites", &UICastingMinigame::femaleCastSprites)
        .field("maleCastSprites", &UICastingMinigame::maleCastSprites)
        .field("castImages", &UICastingMinigame::castImages)
        .field("instructionsText", &UICastingMinigame::instructionsText)
        .field("counterSelected", &UICastingMinigame::counterSelected)
        .field("selectedCast", &UICastingMinigame::selectedCast)
        .field("phase", &UICastingMinigame::phase)
        .field("faces", &UICastingMinigame::faces);
    d.op("CastMinigameStart", &UICastingMinigame::CastMinigameStart)
        .op("InitiateMaleUI", &UICastingMinigame::InitiateMaleUI)
        .op("InitiateFemaleUI", &UICastingMinigame::InitiateFemaleUI)
        .op(OpName::ButtonsSelect, &UICastingMinigame::ButtonsSelect)
        .op(OpName::RestartButton, &UICastingMinigame::RestartButton);
}

NOVELA_REGISTER(UICastingMinigame)

} // namespace game
