/*
 * Runs the genre board from first words to finished script. awake wires two listeners to each
 * genre button: buttonClick, shared by all six, then the genre's own step. buttonClick draws and
 * shows new words and counts the turn, and at the fifth it locks the board and decides the type;
 * the own step then raises its counter and takes the shown word off its list. The word lists and
 * rcount shrink together, which keeps the drawn indexes inside the lists. OnWrite ends the round,
 * and ResetBoard must run before the next one, because the counters keep their values until then.
 */
#include "game/scripting/FeelingsControl.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/i18n/Marks.h"
#include "engine/scene/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/daycycle/PhaseChange.h"
#include "game/scripting/NovelaType.h"

namespace game {
namespace {

using engine::setTextIfThere;

// The words each genre button can show, as the code keeps them (the catalogs say how each reads).
// The corrupt lists are longer than five, so a press never empties them: the index drawn stays
// below every list's size.
const FeelingsControl::Words kLoveWords{N_("Amor"), N_("Cutiepie"), N_("Chessy"), N_("Bonita"), N_("Sweety")};
const FeelingsControl::Words kDramaWords{N_("Exagerado"), N_("Dramaqueen"), N_("Attitude"), N_("Jelousy"), N_("Lies")};
const FeelingsControl::Words kShockWords{N_("Abandonned"), N_("Miedo"), N_("Patatus"), N_("Scary"), N_("Secrets")};
const FeelingsControl::Words kJajajWords{N_("Party"), N_("Laughter"), N_("Joke"), N_("Funny"), N_("Dumb")};
const FeelingsControl::Words kEvilWords{N_("Educational"), N_("Good"), N_("Better"), N_("Supporting"),
                                        N_("Guapo"), N_("Guapa"), N_("Helpful")};
const FeelingsControl::Words kTrueEvilWords{N_("Government"), N_("Candidate"), N_("Soberbio"),
                                            N_("Sublime"), N_("Altiro"), N_("Nais")};

// A true-evil press weighs double in the count, though any corrupt press corrupts the script.
constexpr std::int32_t kEvilStep = 1;
// Two true-evil presses give trueEvilCount 4, so the corrupt counters are weights and can't be
// read as numbers of presses. OnWrite only asks whether they are above zero.
constexpr std::int32_t kTrueEvilStep = 2;

// The invariant keeps every index below its list's size; a value set from outside (a scenario,
// a test) that breaks it shows no word rather than reading past the list.
std::string wordAt(const FeelingsControl::Words& words, std::int32_t index) {
    return index >= 0 && size_t(index) < words.size() ? words[size_t(index)] : std::string();
}

// A scene may leave a button unset; the callers rely on this check and pass their pointers
// straight in.
void setInteractable(engine::Button* button, bool interactable) {
    if (button) button->interactable = interactable;
}

} // namespace

// awake shows words before start has reset the board, so the lists must be filled by then.
FeelingsControl::FeelingsControl() { rebuildWordLists(); }

// The board works on copies: takeShownWord erases from these, and the constant lists stay whole
// for the next script.
void FeelingsControl::rebuildWordLists() {
    loveArray = kLoveWords;
    dramaArray = kDramaWords;
    shockArray = kShockWords;
    jajajArray = kJajajWords;
    evilArray = kEvilWords;
    trueEvilArray = kTrueEvilWords;
}

void FeelingsControl::awake() {
    // The opening draw covers the full lists, so indexes run 0 to 4 here, 0 to 6 for evil and 0 to
    // 5 for true evil. Presses draw below rcount instead, which starts at 5 and falls as words are
    // taken, so words past the fifth in the corrupt lists can come up only in this draw.
    rnd4f = draw(0, std::int32_t(kLoveWords.size()));
    rndc = draw(0, std::int32_t(kEvilWords.size()));
    rndte = draw(0, std::int32_t(kTrueEvilWords.size()));

    // The shared step runs first on every click, so the genre's own step sees the new words.
    const std::array<std::pair<engine::Button*, void (FeelingsControl::*)()>, 6> genres{{
        {Romance, &FeelingsControl::romanceClick},
        {Drama, &FeelingsControl::dramaClick},
        {Suspense, &FeelingsControl::suspenseClick},
        {Comedy, &FeelingsControl::comedyClick},
        {Corruption, &FeelingsControl::evilClick},
        {TrueEvil, &FeelingsControl::trueEvilClick},
    }};
    for (auto [button, own] : genres) {
        if (!button) continue;
        // Both listeners hold a plain pointer to this board, so it must live as long as its
        // buttons can be clicked.
        button->addListener([this] { buttonClick(); });
        // Copied into a capture of its own: the browser build's clang 14 cannot capture a
        // structured binding.
        button->addListener([this, step = own] { (this->*step)(); });
    }

    showWords();
    // Write stays off until lockBoard turns it on, so a script can't be written from an unfinished
    // board.
    setInteractable(Write, false);
}

void FeelingsControl::start() { ResetBoard(); }

void FeelingsControl::ResetBoard() {
    turnsCount = 0;
    // rcount goes back to 5 together with the full lists below. If a list were still one word
    // short, a draw of 4 would find no word and blank its label.
    rcount = kPresses;
    tipoNovela = novela::kUndecided;
    loveCount = dramaCount = susCount = jajajCount = evilCount = trueEvilCount = 0;
    rebuildWordLists();
    isCorrupted = false;
    showTurns();
    engine::setShownIfThere(selectionImage, false);
}

// The four plain genres share one index, so it has to fit the shortest of their lists. After four
// Drama presses dramaArray holds one word and rcount is 1, which leaves 0 as the only index that
// can be drawn.
void FeelingsControl::showWords() {
    setTextIfThere(RomanceText, wordAt(loveArray, rnd4f));
    setTextIfThere(DramaText, wordAt(dramaArray, rnd4f));
    setTextIfThere(SuspenseText, wordAt(shockArray, rnd4f));
    setTextIfThere(ComedyText, wordAt(jajajArray, rnd4f));
    setTextIfThere(CorruptionText, wordAt(evilArray, rndc));
    setTextIfThere(TrueEvilText, wordAt(trueEvilArray, rndte));
}

void FeelingsControl::showTurns() { engine::showIfThere(TurnsText, engine::Message::number(turnsCount)); }

// Write is not in the list because it moves the opposite way: it is on exactly when lockBoard has
// turned these off.
void FeelingsControl::setGenreButtonsInteractable(bool interactable) {
    for (auto* button : {Romance, Drama, Suspense, Comedy, Corruption, TrueEvil}) setInteractable(button, interactable);
}

// Calling this twice is harmless, which matters when five presses of one plain genre reach it from
// both buttonClick and plainGenrePressed.
void FeelingsControl::lockBoard() {
    setGenreButtonsInteractable(false);
    setInteractable(Write, true);
}

void FeelingsControl::showTypePicture() {
    if (!selectionImage) return;
    // Types start at 1 and pictures at 0, so suspense (3) takes selectionSprites[2]. An undecided
    // type or a missing picture keeps the sprite the image had, and the image is shown all the
    // same.
    const std::int32_t index = tipoNovela - 1;
    if (auto* image = selectionImage->getComponent<engine::Image>();
        image && index >= 0 && size_t(index) < selectionSprites.size())
        image->sprite = selectionSprites[size_t(index)];
    selectionImage->setShown(true);
}

void FeelingsControl::buttonClick() {
    // These draws use rcount as the earlier presses left it, since the own step lowers it only
    // afterwards. The first press draws from 0 to 4, the second from 0 to 3, and the fifth can
    // only draw 0.
    rnd4f = draw(0, rcount);
    rndc = draw(0, rcount);
    rndte = draw(0, rcount);
    // The labels must change before the own step runs, because takeShownWord finds the word to
    // remove by reading the label.
    showWords();

    ++turnsCount;
    // Testing for exactly five makes the decision once per script; a later call passes by until
    // ResetBoard sets the count back to 0.
    if (turnsCount != kPresses) return;

    // Example: Romance, Drama, Drama, Comedy, then Romance gives counts of 1, 2, 0 and 1 here, so
    // the type is drama although Romance was also pressed twice. Corrupt presses use up turns
    // without adding to these four counts.
    lockBoard();
    // The fifth press's own step has not run yet, so only the first four presses count.
    tipoNovela = decideNovelaType({loveCount, dramaCount, susCount, jajajCount}, draw);
    // The picture is chosen from tipoNovela as it is at this moment, so this call has to stay
    // above the tutorial's change.
    showTypePicture();
    // The tutorial day is a romance whatever the board says; the picture keeps the decision.
    if (cambio && cambio->onTutorial) tipoNovela = novela::kRomance;
    log().info("Tipo de novela " + engine::numberText(tipoNovela));
}

// Without a label, or when its text is not in the list, nothing is removed. The list is then
// longer than rcount needs, so later indexes still fit. Only the list changes; the label goes on
// showing the removed word until the next draw.
void FeelingsControl::takeShownWord(Words& words, engine::Text* label) {
    if (!label) return;
    // The label already shows the word the shared step has just drawn, not the one pressed.
    if (auto it = std::find(words.begin(), words.end(), label->text); it != words.end()) words.erase(it);
}

// Lowering rcount by one for a single removed word is what keeps the index rule: no list can lose
// words faster than rcount falls.
void FeelingsControl::plainGenrePressed(std::int32_t& count, Words& words, engine::Text* label, std::int32_t type) {
    ++count;
    --rcount;
    takeShownWord(words, label);
    // buttonClick raised turnsCount but left its label alone, so the new number appears only here.
    showTurns();
    // Counting from a reset, this holds only when all five presses went to one genre.
    if (count == kPresses) {
        lockBoard();
        tipoNovela = type;
    }
}

// Corrupt genres have no win of their own. Five corrupt presses leave the four plain counts at 0,
// and decideNovelaType then picks the type by chance.
void FeelingsControl::corruptGenrePressed(std::int32_t& count, std::int32_t step, Words& words, engine::Text* label) {
    count += step;
    --rcount;
    takeShownWord(words, label);
    showTurns();
}

void FeelingsControl::romanceClick() { plainGenrePressed(loveCount, loveArray, RomanceText, novela::kRomance); }
void FeelingsControl::dramaClick() { plainGenrePressed(dramaCount, dramaArray, DramaText, novela::kDrama); }
void FeelingsControl::suspenseClick() { plainGenrePressed(susCount, shockArray, SuspenseText, novela::kSuspense); }
void FeelingsControl::comedyClick() { plainGenrePressed(jajajCount, jajajArray, ComedyText, novela::kComedy); }
void FeelingsControl::evilClick() { corruptGenrePressed(evilCount, kEvilStep, evilArray, CorruptionText); }
void FeelingsControl::trueEvilClick() {
    corruptGenrePressed(trueEvilCount, kTrueEvilStep, trueEvilArray, TrueEvilText);
}

void FeelingsControl::OnWrite() {
    isCorrupted = trueEvilCount > 0 || evilCount > 0;
    // ResetBoard leaves the buttons' flags alone, so the board is made ready for its next script
    // here. The counters stay as they are, and turnsCount still reads 5 after this.
    setGenreButtonsInteractable(true);
    setInteractable(Write, false);
    rebuildWordLists();
    log().info(isCorrupted ? "True" : "False");
    // The handover comes last, so isCorrupted and the buttons are already settled when the next
    // phase starts.
    if (cambio) cambio->OnScriptingFinish();
}

// The registered names are strings of their own: renaming a member does not rename its field or
// operation here.
void FeelingsControl::describe(engine::Describe<FeelingsControl>& d) {
    d.field("Romance", &FeelingsControl::Romance)
        .field("Drama", &FeelingsControl::Drama)
        .field("Suspense", &FeelingsControl::Suspense)
        .field("Comedy", &FeelingsControl::Comedy)
        .field("Corruption", &FeelingsControl::Corruption)
        .field("TrueEvil", &FeelingsControl::TrueEvil)
        .field("Write", &FeelingsControl::Write)
        .field("RomanceText", &FeelingsControl::RomanceText)
        .field("DramaText", &FeelingsControl::DramaText)
        .field("SuspenseText", &FeelingsControl::SuspenseText)
        .field("ComedyText", &FeelingsControl::ComedyText)
        .field("CorruptionText", &FeelingsControl::CorruptionText)
        .field("TrueEvilText", &FeelingsControl::TrueEvilText)
        .field("TurnsText", &FeelingsControl::TurnsText)
        .field("loveArray", &FeelingsControl::loveArray)
        .field("dramaArray", &FeelingsControl::dramaArray)
        .field("shockArray", &FeelingsControl::shockArray)
        .field("jajajArray", &FeelingsControl::jajajArray)
        .field("evilArray", &FeelingsControl::evilArray)
        .field("trueEvilArray", &FeelingsControl::trueEvilArray)
        .field("loveCount", &FeelingsControl::loveCount)
        .field("dramaCount", &FeelingsControl::dramaCount)
        .field("susCount", &FeelingsControl::susCount)
        .field("jajajCount", &FeelingsControl::jajajCount)
        .field("evilCount", &FeelingsControl::evilCount)
        .field("trueEvilCount", &FeelingsControl::trueEvilCount)
        .field("rnd4f", &FeelingsControl::rnd4f)
        .field("rndc", &FeelingsControl::rndc)
        .field("rndte", &FeelingsControl::rndte)
        .field("turnsCount", &FeelingsControl::turnsCount)
        .field("rcount", &FeelingsControl::rcount)
        .field("tipoNovela", &FeelingsControl::tipoNovela)
        .field("isCorrupted", &FeelingsControl::isCorrupted)
        .field("cambio", &FeelingsControl::cambio)
        .field("selectionSprites", &FeelingsControl::selectionSprites)
        .field("selectionImage", &FeelingsControl::selectionImage);
    // Each operation is one step, not a whole press. romanceClick alone raises loveCount and
    // lowers rcount but makes no turn, so a caller imitating a press runs buttonClick first and
    // then the genre's step.
    d.op("ResetBoard", &FeelingsControl::ResetBoard)
        .op("buttonClick", &FeelingsControl::buttonClick)
        .op("romanceClick", &FeelingsControl::romanceClick)
        .op("dramaClick", &FeelingsControl::dramaClick)
        .op("suspenseClick", &FeelingsControl::suspenseClick)
        .op("comedyClick", &FeelingsControl::comedyClick)
        .op("evilClick", &FeelingsControl::evilClick)
        .op("trueEvilClick", &FeelingsControl::trueEvilClick)
        .op(OpName::OnWrite, &FeelingsControl::OnWrite);
}

NOVELA_REGISTER(FeelingsControl)

} // namespace game
