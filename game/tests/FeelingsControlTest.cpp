/*
 * Checks the genre board at two levels: the decision rule alone, fed with press counts and fixed
 * draws, and the whole board, driven by clicks on real buttons. Five presses fill a board; each
 * one draws new words and counts a turn, and the fifth also settles the type, locks the genres and
 * enables Write. Write then settles whether the script is corrupt and unlocks the genres, and a
 * reset clears the counts. Chance comes in through a draw function, so a test can script every
 * draw, take the lowest or highest, or use a seeded generator. Scripted tests depend on the exact
 * number and order of draws.
 */
#include <gtest/gtest.h>

#include "FixedDraws.h"
#include "engine/core/Log.h"
#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/tests/ContentFolder.h"
#include "engine/ui/Image.h"
#include "game/daycycle/PhaseChange.h"
#include "game/scripting/FeelingsControl.h"
#include "game/scripting/NovelaType.h"

namespace {

using game::FeelingsControl;
using game::GenrePresses;
using gametest::lowestDraw;
using gametest::scriptedDraw;

// `presses` counts romance, drama, suspense and comedy in that order, and `type` numbers the same
// genres from 1 to 4. `drawsTaken` is checked too, because an extra draw would shift every later
// value in a scripted sequence.
struct DecisionCase {
    const char* rule;
    GenrePresses presses;
    std::vector<int> draws;
    std::int32_t type;
    int drawsTaken;
};

// Every rule of the decision with the draws that steer it; a rule that needs no chance takes none.
const DecisionCase kDecisions[] = {
    {"1: romance and drama, draw 1", {2, 2, 0, 0}, {1}, 1, 1},
    {"1: romance and drama, draw 2", {2, 2, 0, 0}, {2}, 2, 1},
    {"2: romance and suspense, draw 1", {2, 0, 2, 0}, {1}, 1, 1},
    {"2: romance and suspense, draw 0", {2, 0, 2, 0}, {0}, 3, 1},
    {"2: romance and suspense, draw 2", {2, 0, 2, 0}, {2}, 3, 1},
    {"3: romance and comedy, draw 1", {2, 0, 0, 2}, {1}, 1, 1},
    {"3: romance and comedy, draw 2", {2, 0, 0, 2}, {2}, 4, 1},
    {"4: drama and suspense, draw 1", {0, 2, 2, 0}, {1}, 2, 1},
    {"4: drama and suspense, draw 2", {0, 2, 2, 0}, {2}, 3, 1},
    {"5: drama and comedy, draw 1", {0, 2, 0, 2}, {1}, 2, 1},
    {"5: drama and comedy, draw 2", {0, 2, 0, 2}, {2}, 4, 1},
    {"6: suspense and comedy, draw 1", {0, 0, 2, 2}, {1}, 3, 1},
    {"6: suspense and comedy, draw 2", {0, 0, 2, 2}, {2}, 4, 1},
    {"7: romance three times", {3, 1, 0, 0}, {}, 1, 0},
    {"7: drama three times before romance", {1, 3, 0, 0}, {}, 2, 0},
    {"7: suspense four times", {0, 0, 4, 0}, {}, 3, 0},
    {"7: comedy twice, the others once", {1, 1, 0, 2}, {}, 4, 0},
    {"7: romance twice, no pair", {2, 1, 1, 0}, {}, 1, 0},
    {"8: draw 0 is romance", {1, 1, 1, 1}, {0}, 1, 1},
    {"8: draw 1 is romance", {1, 1, 1, 1}, {1}, 1, 1},
    {"8: draw 2 is drama", {1, 1, 1, 1}, {2}, 2, 1},
    {"8: draw 3 is suspense", {1, 1, 1, 1}, {3}, 3, 1},
    {"8: draw 4 is comedy", {1, 1, 1, 1}, {4}, 4, 1},
    {"8: only corrupt presses", {0, 0, 0, 0}, {3}, 3, 1},
};

// In the pair rules a draw of 1 picks the first genre and the other values listed pick the second.
// Rule 8 spreads 0 to 4 over four genres, with both 0 and 1 giving romance.
TEST(NovelaTypeDecision, EachRuleWithFixedDraws) {
    for (const auto& c : kDecisions) {
        int taken = 0;
        auto script = scriptedDraw(c.draws);
        // Wraps the script to count the calls. `script` lives outside the lambda and is used by
        // reference, so its position in the sequence carries on from one draw to the next.
        const game::Draw counting = [&](int a, int b) {
            ++taken;
            return script(a, b);
        };
        EXPECT_EQ(game::decideNovelaType(c.presses, counting), c.type) << c.rule;
        EXPECT_EQ(taken, c.drawsTaken) << c.rule;
    }
}

/// A board wired to plain widgets, with its creation step run.
// One engine for every board, since thousands are made: a board's scene is never started, so
// boards never meet, and a log capture made after a board hears only what comes after.
engine::Engine& boardEngine() {
    // The folder is declared first because the engine is built from its path; static locals are
    // destroyed in reverse order, so it also outlives the engine.
    static const enginetest::ContentFolder folder;
    static engine::Engine shared{folder.path()};
    return shared;
}

// The genre board on objects of a scene that is never started, so each test runs the steps it
// wants itself.
struct Board {
    // Members are initialised in declaration order, and the rest depend on that: the scene needs
    // the engine, and each widget reference below is filled by adding an object to the scene.
    engine::Engine& engine = boardEngine();
    engine::Scene scene{"Board", 0, engine};
    template <class T> T& add(const char* name) { return scene.addObject(name).addComponent<T>(); }

    engine::Button &romance = add<engine::Button>("Romance"), &drama = add<engine::Button>("Drama"),
                   &suspense = add<engine::Button>("Suspense"), &comedy = add<engine::Button>("Comedy"),
                   &corruption = add<engine::Button>("Corruption"), &trueEvil = add<engine::Button>("TrueEvil"),
                   &write = add<engine::Button>("Write");
    engine::Text &romanceText = add<engine::Text>("RomanceText"), &dramaText = add<engine::Text>("DramaText"),
                 &suspenseText = add<engine::Text>("SuspenseText"), &comedyText = add<engine::Text>("ComedyText"),
                 &corruptionText = add<engine::Text>("CorruptionText"),
                 &trueEvilText = add<engine::Text>("TrueEvilText"), &turnsText = add<engine::Text>("TurnsText");
    game::PhaseChange& phase = add<game::PhaseChange>("Flow");
    FeelingsControl& fc = add<FeelingsControl>("Board");

    explicit Board(game::Draw draw = lowestDraw()) {
        fc.Romance = &romance;
        fc.Drama = &drama;
        fc.Suspense = &suspense;
        fc.Comedy = &comedy;
        fc.Corruption = &corruption;
        fc.TrueEvil = &trueEvil;
        fc.Write = &write;
        fc.RomanceText = &romanceText;
        fc.DramaText = &dramaText;
        fc.SuspenseText = &suspenseText;
        fc.ComedyText = &comedyText;
        fc.CorruptionText = &corruptionText;
        fc.TrueEvilText = &trueEvilText;
        fc.TurnsText = &turnsText;
        fc.cambio = &phase;
        // The draw must be in place before `awake`, which takes three draws for the first words.
        // `ResetBoard` takes none, so a script needs three values for the creation step and then
        // three for each press.
        fc.draw = std::move(draw);
        fc.awake();
        fc.ResetBoard();
    }

    /// Presses the genre buttons named by their first letters: R D S C, E (corruption), T (true evil).
    void press(std::string_view genres) {
        // Goes through the buttons' own clicks, so the handlers connected by the creation step are
        // tested as well. An unknown letter fails the test and ends this call, but the calling
        // test carries on.
        for (char g : genres) {
            switch (g) {
            case 'R': romance.click(); break;
            case 'D': drama.click(); break;
            case 'S': suspense.click(); break;
            case 'C': comedy.click(); break;
            case 'E': corruption.click(); break;
            case 'T': trueEvil.click(); break;
            default: FAIL() << "no genre " << g;
            }
        }
    }

    std::vector<bool> genreButtonsInteractable() const {
        return {romance.interactable, drama.interactable,     suspense.interactable,
                comedy.interactable,  corruption.interactable, trueEvil.interactable};
    }
};

// Six entries, one for each genre button in the order `genreButtonsInteractable` lists them; Write
// is left out because it switches the opposite way.
const std::vector<bool> kAllOn(6, true);
const std::vector<bool> kAllOff(6, false);

TEST(FeelingsControl, FivePressesLockTheBoardAndTheTurnsLabelCountsThem) {
    Board b;
    EXPECT_EQ(b.turnsText.text, "0");
    EXPECT_FALSE(b.write.interactable);
    for (int turn = 1; turn <= 4; ++turn) {
        // A corrupt press uses up a turn but counts for no genre. All five being corrupt, the
        // decision falls to the rule for no repeated genre and still has to give a type.
        b.press("E");
        EXPECT_EQ(b.turnsText.text, std::to_string(turn));
        EXPECT_FALSE(b.write.interactable);
        EXPECT_EQ(b.genreButtonsInteractable(), kAllOn);
    }
    b.press("E");
    EXPECT_EQ(b.turnsText.text, "5");
    EXPECT_TRUE(b.write.interactable);
    EXPECT_EQ(b.genreButtonsInteractable(), kAllOff);
    EXPECT_TRUE(game::novela::isDecided(b.fc.tipoNovela));
}

// The type is settled during the fifth press but from the counts of the first four. The fifth
// press is still added to its genre's count afterwards, which is why the counts alone don't
// explain the type.
TEST(FeelingsControl, TheFifthPressComesTooLateForTheDecision) {
    // Drama three times and romance once when the board locks: drama, though romance ends at 2.
    Board late;
    late.press("DDDRR");
    EXPECT_EQ(late.fc.tipoNovela, 2);
    EXPECT_EQ(late.fc.loveCount, 2);

    // Two pairs decide by a toss (the lowest draws give 1 of [1, 3): romance); the suspense
    // press is not counted, so no rule sees three genres.
    Board ties;
    engine::LogCapture log(ties.engine.log());
    ties.press("RRDDS");
    EXPECT_EQ(ties.fc.tipoNovela, 1);
    EXPECT_EQ(ties.fc.susCount, 1);
    EXPECT_EQ(log.count("Tipo de novela 1"), 1);
}

// Four presses already give suspense three or more, so the type needs no draw. The log count makes
// sure the decision is reported once and not on every press past the threshold.
TEST(FeelingsControl, FivePressesOfOneGenreGiveThatGenreOnce) {
    Board b;
    engine::LogCapture log(b.engine.log());
    b.press("SSSSS");
    EXPECT_EQ(b.fc.tipoNovela, 3);
    EXPECT_EQ(b.fc.susCount, 5);
    EXPECT_EQ(log.count("Tipo de novela 3"), 1);
    EXPECT_EQ(b.genreButtonsInteractable(), kAllOff);
}

// The order within a press is to draw, show, then remove. Index 2 of the full romance list is
// "Chessy", so that word goes on the label and leaves the list, while drama shows its own word at
// index 2 and keeps all five.
TEST(FeelingsControl, ThePressTakesOffTheWordItHasJustDrawn) {
    // The button shows "Amor" from the creation step; the press draws index 2 for all labels.
    Board b(scriptedDraw({0, 0, 0, 2, 2, 2}));
    ASSERT_EQ(b.romanceText.text, "Amor");
    b.press("R");
    EXPECT_EQ(b.romanceText.text, "Chessy");
    EXPECT_EQ(b.fc.loveArray, (FeelingsControl::Words{"Amor", "Cutiepie", "Bonita", "Sweety"}));
    EXPECT_EQ(b.dramaText.text, "Attitude");
    EXPECT_EQ(b.fc.dramaArray.size(), 5u) << "only the pressed genre loses a word";
    EXPECT_EQ(b.fc.rcount, 4);
}

// With the highest draws the four presses take indices 4, 3, 2 and 1 as the list shrinks, leaving
// the first word. The fifth press then shows index 0 on every label, including the corrupt ones
// with longer lists, and empties the romance list.
TEST(FeelingsControl, AtTheFifthPressEveryLabelShowsTheFirstWordLeft) {
    Board b(gametest::highestDraw());
    b.press("RRRR");
    // The highest draws always took the last word: "Sweety", "Bonita", "Chessy", "Cutiepie".
    EXPECT_EQ(b.fc.loveArray, (FeelingsControl::Words{"Amor"}));
    b.press("R");
    EXPECT_EQ(b.fc.rnd4f, 0);
    EXPECT_EQ(b.fc.rndc, 0);
    EXPECT_EQ(b.fc.rndte, 0);
    EXPECT_EQ(b.romanceText.text, "Amor");
    EXPECT_EQ(b.corruptionText.text, "Educational");
    EXPECT_TRUE(b.fc.loveArray.empty());
}

// In the tutorial the type is overwritten with romance after the board has decided, unless a
// single genre took all five presses. The picture is chosen from the board's own decision, so the
// two can differ, as they do here.
TEST(FeelingsControl, TheTutorialWritesRomanceUnlessOneGenreTakesAllFive) {
    auto picture = [](const char* name) { return std::make_shared<engine::Picture>(name, name); };
    engine::Engine eng{NOVELA_CONTENT};
    engine::Scene scene("Test", 0, eng);
    auto& shown = scene.addObject("Selection");
    auto& image = shown.addComponent<engine::Image>();

    // The creation step and R, D, S, C, E take three draws each; then the decision (no genre
    // repeated) draws 3: suspense.
    std::vector<int> draws(18, 0);
    // The nineteenth value. Three for the creation step and fifteen for the five presses come
    // first, so any change in the draws per press would hand the decision a 0 and turn it into
    // romance.
    draws.push_back(3);
    Board b(scriptedDraw(draws));
    engine::LogCapture log(b.engine.log());
    b.fc.selectionImage = &shown;
    // Ordered by type, starting from type 1: a decision of 3 shows the third picture, "suspense".
    b.fc.selectionSprites = {picture("romance"), picture("drama"), picture("suspense"), picture("comedy")};
    // The picture was connected after the constructor's reset, so a second reset is needed to hide
    // it before the presses.
    b.fc.ResetBoard();
    EXPECT_FALSE(shown.shownSelf());
    b.phase.onTutorial = true;
    b.press("RDSCE");
    EXPECT_EQ(b.fc.tipoNovela, 1);
    EXPECT_EQ(log.count("Tipo de novela 1"), 1);
    EXPECT_TRUE(shown.shownSelf());
    EXPECT_EQ(image.sprite->name(), "suspense") << "the picture keeps the board's decision";

    Board allDrama;
    allDrama.phase.onTutorial = true;
    allDrama.press("DDDDD");
    EXPECT_EQ(allDrama.fc.tipoNovela, 2);
}

// What a press sequence should leave behind after Write. An E press adds 1 to `evilCount` and a T
// press adds 2 to `trueEvilCount`, so "EETTR" gives 2 and 4.
struct CorruptionCase {
    const char* presses;
    bool corrupted;
    std::int32_t evilCount, trueEvilCount;
};

// Unlike the genre decision, corruption takes the fifth press into account: "RDSCT" is corrupt
// through its last press alone.
TEST(FeelingsControl, AnyCorruptPressCorruptsTheScript) {
    const CorruptionCase cases[] = {
        {"RDSCR", false, 0, 0},
        {"RDSCT", true, 0, 2},
        {"ERDSC", true, 1, 0},
        {"EETTR", true, 2, 4},
    };
    for (const auto& c : cases) {
        Board b;
        b.press(c.presses);
        EXPECT_FALSE(b.fc.isCorrupted) << "settled only by Write";
        b.fc.OnWrite();
        EXPECT_EQ(b.fc.isCorrupted, c.corrupted) << c.presses;
        EXPECT_EQ(b.fc.evilCount, c.evilCount) << c.presses;
        EXPECT_EQ(b.fc.trueEvilCount, c.trueEvilCount) << c.presses;
    }
}

// Write reopens the board without clearing the day's result, so the type, the turns and the comedy
// count can still be read afterwards. The four comedy presses had cut that word list from five to
// one, and Write fills it again.
TEST(FeelingsControl, WriteUnlocksTheGenresAndKeepsTheCountsUntilTheNextReset) {
    Board b;
    engine::LogCapture log(b.engine.log());
    b.press("TCCCC");
    const auto type = b.fc.tipoNovela;
    b.fc.OnWrite();
    EXPECT_TRUE(log.contains("True"));
    EXPECT_EQ(b.genreButtonsInteractable(), kAllOn);
    EXPECT_FALSE(b.write.interactable);
    EXPECT_EQ(b.fc.jajajCount, 4);
    EXPECT_EQ(b.fc.turnsCount, 5);
    EXPECT_EQ(b.fc.tipoNovela, type);
    EXPECT_EQ(b.fc.jajajArray.size(), 5u) << "Write rebuilds the word lists";
}

// Starts from a used board, with a corrupt press and Write behind it, so the reset has something
// to clear. The labels are compared with the words recorded before it, which shows that a reset
// draws no new ones.
TEST(FeelingsControl, ResettingTwiceGivesTheSameFreshBoard) {
    Board b;
    b.press("TRDSC");
    b.fc.OnWrite();
    const std::string wordsShown = b.romanceText.text + b.corruptionText.text;
    b.fc.ResetBoard();
    b.fc.ResetBoard();
    EXPECT_EQ(b.fc.turnsCount, 0);
    EXPECT_EQ(b.fc.rcount, 5);
    EXPECT_EQ(b.fc.tipoNovela, 0);
    EXPECT_EQ(b.fc.loveCount + b.fc.dramaCount + b.fc.susCount + b.fc.jajajCount, 0);
    EXPECT_EQ(b.fc.evilCount + b.fc.trueEvilCount, 0);
    EXPECT_FALSE(b.fc.isCorrupted);
    EXPECT_EQ(b.turnsText.text, "0");
    EXPECT_EQ(b.fc.loveArray.size(), 5u);
    EXPECT_EQ(b.fc.evilArray.size(), 7u);
    EXPECT_EQ(b.fc.trueEvilArray.size(), 6u);
    EXPECT_EQ(b.romanceText.text + b.corruptionText.text, wordsShown) << "the words stay until the next press";
    EXPECT_EQ(b.genreButtonsInteractable(), kAllOn);
}

// Four different genres and a corrupt press lead to the rule in which two of the five draws give
// romance: 5000 × 2 / 5 = 2000. The seeds are the fixed numbers 0 to 4999, so a given generator
// yields the same count on every run.
TEST(FeelingsControl, WithNoGenreRepeatedRomanceComesTwoTimesInFive) {
    constexpr int kBoards = 5000;
    int romance = 0;
    for (int seed = 0; seed < kBoards; ++seed) {
        // Held by a shared pointer so that copies of the draw function keep advancing the same
        // generator instead of each replaying the sequence from its start.
        auto generator = std::make_shared<engine::RandomGenerator>(std::uint64_t(seed));
        Board b([generator](int a, int z) { return generator->range(a, z); });
        b.press("RDSCE");
        if (b.fc.tipoNovela == 1) ++romance;
    }
    // 2000 expected; five standard deviations (35 each) either side.
    EXPECT_NEAR(romance, 2000, 175);
}

} // namespace
