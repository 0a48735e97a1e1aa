#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Picture.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/random/Draw.h"

namespace game {

class PhaseChange;

/// The genre board on which the day's script is written. Six genre buttons each show a word of
/// their genre; every press draws new words for all six, and after five presses the board locks
/// and the first four presses decide the novela type (`tipoNovela`: 1 romance, 2 drama,
/// 3 suspense, 4 comedy), whose picture then shows. `Write` settles the corruption flag (set by
/// any press of the two corrupt buttons) and hands the day over to casting.
class FeelingsControl : public engine::Component {
    NOVELA_COMPONENT(FeelingsControl)
public:
    using Words = std::vector<std::string>;

    static constexpr std::int32_t kPresses = 5;

    engine::Button* Romance = nullptr;
    engine::Button* Drama = nullptr;
    engine::Button* Suspense = nullptr;
    engine::Button* Comedy = nullptr;
    engine::Button* Corruption = nullptr;
    engine::Button* TrueEvil = nullptr;
    engine::Button* Write = nullptr;
    engine::Text* RomanceText = nullptr;
    engine::Text* DramaText = nullptr;
    engine::Text* SuspenseText = nullptr;
    engine::Text* ComedyText = nullptr;
    engine::Text* CorruptionText = nullptr;
    engine::Text* TrueEvilText = nullptr;
    engine::Text* TurnsText = nullptr;
    Words loveArray, dramaArray, shockArray, jajajArray, evilArray, trueEvilArray;
    std::int32_t loveCount = 0;
    std::int32_t dramaCount = 0;
    std::int32_t susCount = 0;
    std::int32_t jajajCount = 0;
    std::int32_t evilCount = 0;
    std::int32_t trueEvilCount = 0;
    std::int32_t rnd4f = 0;
    std::int32_t rndc = 0;
    std::int32_t rndte = 0;
    std::int32_t turnsCount = 0;
    std::int32_t rcount = kPresses;
    std::int32_t tipoNovela = 0;
    bool isCorrupted = false;
    PhaseChange* cambio = nullptr;
    std::vector<std::shared_ptr<engine::Picture>> selectionSprites;
    engine::SceneObject* selectionImage = nullptr;

    /// The board's random integers; tests hand in fixed ones.
    Draw draw = engineDraw(*this);

    FeelingsControl();

    /// A new script: no presses, fresh word lists, no type, not corrupt, picture hidden. The
    /// words on the buttons and their interactable flags stay as they were.
    void ResetBoard();
    /// The first step of every genre press: new words everywhere, one more turn, and at the
    /// fifth the lock and the decision.
    void buttonClick();
    /// The genre's own step of a press: its count, one word fewer, the turns label.
    void romanceClick();
    void dramaClick();
    void suspenseClick();
    void comedyClick();
    void evilClick();
    void trueEvilClick();
    /// Settles the corruption flag, unlocks the genre buttons and hands over to casting.
    void OnWrite();

    /// The name its write button's operation is registered under, which the balance simulator
    /// looks for among the buttons' bindings.
    struct OpName {
        static constexpr const char* OnWrite = "OnWrite";
    };

    void awake() override;
    void start() override;

private:
    void rebuildWordLists();
    void showWords();
    void lockBoard();
    void showTypePicture();
    void setGenreButtonsInteractable(bool interactable);
    /// One plain genre's own step: its counter, the word just drawn taken off its list, and an
    /// all-five-presses win for the genre.
    void plainGenrePressed(std::int32_t& count, Words& words, engine::Text* label, std::int32_t type);
    /// The count, list and label of a corrupt genre's own step.
    void corruptGenrePressed(std::int32_t& count, std::int32_t step, Words& words, engine::Text* label);
    void takeShownWord(Words& words, engine::Text* label);
    void showTurns();
};

} // namespace game
