/*
 * Draws a hand of option pictures and deals it in random order onto the selectors, recording each
 * picture's tag in the same order. awake must fill PositiveList before ChangeImage can pick
 * positive options from it. start only shows or hides selectors 5 and 6; the deal waits for a call
 * to ChangeImage. Both steps read the corrupted and phase components, and either pointer may be
 * null.
 */
#include "game/production/ShowOptions.h"

#include <algorithm>

#include "engine/scene/Describe.h"
#include "engine/scene/SceneObject.h"
#include "game/daycycle/PhaseChange.h"
#include "game/production/OptionTag.h"
#include "game/scripting/FeelingsControl.h"
#include "game/scripting/NovelaType.h"

namespace game {
namespace {

// Two options of each kind: four on the board, six with the corruption options.
constexpr int kPerKind = 2;

template <class T> void removeFirst(std::vector<T>& list, const T& value) {
    if (auto it = std::find(list.begin(), list.end(), value); it != list.end()) list.erase(it);
}

bool holds(const ShowOptions::Pictures& list, const std::shared_ptr<engine::Picture>& picture) {
    return std::find(list.begin(), list.end(), picture) != list.end();
}

} // namespace

engine::Image* ShowOptions::pictureOf(const engine::Button* selector) {
    if (!selector) return nullptr;
    // The button's own target graphic comes first; without one, the Image component on the
    // button's object serves.
    return selector->targetGraphic ? selector->targetGraphic : selector->object().getComponent<engine::Image>();
}

// The negative list is searched first, so a picture in both lists counts as negative. A picture in
// neither is positive, even one that no positive list holds.
std::int32_t ShowOptions::kindOf(const std::shared_ptr<engine::Picture>& picture) const {
    if (holds(NegativeList, picture)) return option::kNegative;
    if (holds(CorruptionList, picture)) return option::kCorruption;
    return option::kPositive;
}

void ShowOptions::awake() {
    // The push order fixes which novela type reads which list: starting from an empty
    // PositiveList, type 1 gets romance, 2 drama, 3 suspense and 4 comedy. The entries are copies,
    // so later changes to RomanceList and the others do not reach them.
    AcptBtn = find("AceptButton");
    PositiveList.push_back(RomanceList);
    PositiveList.push_back(DramaList);
    PositiveList.push_back(SuspenseList);
    PositiveList.push_back(ComedyList);
}

void ShowOptions::start() { PrepareOptions(); }

// The deal and the visibility of selectors 5 and 6 both ask this, so the tutorial counts as
// corrupt for both.
bool ShowOptions::corruptionDrawn(bool corruption) const { return corruption || (phase && phase->onTutorial); }

void ShowOptions::ChangeImage() {
    FinalListOrder.clear();
    Pictures pool;
    std::vector<std::int32_t> poolTags;

    // Copies: the scene's lists are never changed by a draw.
    const bool tutorial = phase && phase->onTutorial;
    const std::int32_t type = corrupted ? corrupted->tipoNovela : novela::kUndecided;
    Pictures positive;
    // The tutorial uses the first list whatever the type. A type below 1 or past the list's end
    // leaves positive empty, and the board then gets no positive options.
    if (tutorial && !PositiveList.empty()) positive = PositiveList[0];
    else if (type >= 1 && size_t(type) <= PositiveList.size()) positive = PositiveList[size_t(type - 1)];
    Pictures negative = NegativeList;
    Pictures corruption = CorruptionList;

    // One generator serves the whole deal, so the order of the draws below decides the board that
    // a given seed produces.
    const Draw draw = generators();
    const auto drawFrom = [&](Pictures& source, std::int32_t tag) {
        // An empty list adds nothing and uses up no draw; it also keeps indexIn to its need for at
        // least one item.
        if (source.empty()) return;
        const auto picture = source[indexIn(source.size(), draw)];
        pool.push_back(picture);
        poolTags.push_back(tag);
        removeFirst(source, picture);
    };
    for (int i = 0; i < kPerKind; ++i) drawFrom(positive, option::kPositive);
    for (int i = 0; i < kPerKind; ++i) drawFrom(negative, option::kNegative);
    if (corruptionDrawn(corrupted && corrupted->isCorrupted))
        for (int i = 0; i < kPerKind; ++i) drawFrom(corruption, option::kCorruption);

    // Short lists make this smaller than four or six: one negative picture and two positive ones
    // give 3.
    activeButtons = std::int32_t(pool.size());
    // The tags stay grouped by kind, so taking off the first equal tag keeps them beside their
    // pictures while no picture is in the pool twice.
    for (std::int32_t k = 0; k < activeButtons; ++k) {
        // Each turn takes one picture out, so the pool still holds one here. With tags 1 1 2 2 and
        // j = 3, the fourth picture goes and the first 2 is erased, leaving 1 1 2 beside the three
        // pictures left.
        const size_t j = indexIn(pool.size(), draw);
        const auto picture = pool[j];
        const std::int32_t tag = poolTags[j];
        if (size_t(k) < selectors.size())
            if (auto* image = pictureOf(selectors[size_t(k)])) image->sprite = picture;
        removeFirst(pool, picture);
        // Recorded even when selector k is missing or has no image, so entry k always belongs to
        // selector k.
        FinalListOrder.push_back(tag);
        removeFirst(poolTags, tag);
    }
}

void ShowOptions::PrepareOptions() { ShowEverything(corrupted && corrupted->isCorrupted); }

void ShowOptions::ShowEverything(bool corruption) {
    const bool shown = corruptionDrawn(corruption);
    for (auto* selector : {selector5, selector6})
        if (selector) selector->object().setShown(shown);
}

void ShowOptions::describe(engine::Describe<ShowOptions>& d) {
    d.field("selector1", &ShowOptions::selector1)
        .field("selector2", &ShowOptions::selector2)
        .field("selector3", &ShowOptions::selector3)
        .field("selector4", &ShowOptions::selector4)
        .field("selector5", &ShowOptions::selector5)
        .field("selector6", &ShowOptions::selector6)
        .field("selectors", &ShowOptions::selectors)
        .field("AcptBtn", &ShowOptions::AcptBtn)
        .field("corrupted", &ShowOptions::corrupted)
        .field("phase", &ShowOptions::phase)
        .field("RomanceList", &ShowOptions::RomanceList)
        .field("SuspenseList", &ShowOptions::SuspenseList)
        .field("DramaList", &ShowOptions::DramaList)
        .field("ComedyList", &ShowOptions::ComedyList)
        .field("NegativeList", &ShowOptions::NegativeList)
        .field("CorruptionList", &ShowOptions::CorruptionList)
        .field("PositiveList", &ShowOptions::PositiveList)
        .field("activeButtons", &ShowOptions::activeButtons)
        .field("FinalListOrder", &ShowOptions::FinalListOrder);
    d.op("ChangeImage", &ShowOptions::ChangeImage)
        .op("PrepareOptions", &ShowOptions::PrepareOptions)
        .op("ShowEverything", &ShowOptions::ShowEverything);
}

NOVELA_REGISTER(ShowOptions)

} // namespace game
