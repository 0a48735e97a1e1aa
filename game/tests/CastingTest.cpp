/*
 * Checks casting from the words one actor draws up to the score of a finished pair. The Person
 * tests build actors directly, while the CastingScene tests drive the roster and the screen in a
 * small scene loaded from text. There CastMinigameStart builds the roster and offers three men, a
 * first ButtonsSelect moves on to three women, and a second one scores the pair. Where exact words
 * or slots matter, the draws are forced to their lowest or highest.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "FixedDraws.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tests/ContentFolder.h"
#include "game/casting/CastingController.h"
#include "game/casting/Person.h"
#include "game/casting/UICastingMinigame.h"
#include "game/daycycle/PhaseChange.h"
#include "game/scripting/FeelingsControl.h"
#include "game/standing/PlayerVariables.h"

namespace {

using game::Person;
using Words = std::vector<std::string>;

// An actor draws three words from the pool of its own type, then two from what is left of the
// combined pool, which begins with comedy's words and ends with romance's. Order counts in the
// comparison. Types outside 1 to 4 get no words.
TEST(Person, WordsWithForcedDraws) {
    struct Case {
        const char* what;
        std::int32_t type;
        game::Draw draw;
        Words words;
    };
    const Case cases[] = {
        // The first words left in the combined pool after comedy's own three are comedy's other two.
        {"comedy, lowest", 4, gametest::lowestDraw(), {"Feisty", "Sloppy", "Distraught", "Funny", "Dumb"}},
        {"romance, lowest", 1, gametest::lowestDraw(), {"Charming", "Seductive", "Flirty", "Feisty", "Sloppy"}},
        // The last words of the combined pool are romance's own two that were left.
        {"romance, highest", 1, gametest::highestDraw(), {"Sweet", "Confident", "Flirty", "Seductive", "Charming"}},
        {"no such type below", 0, gametest::lowestDraw(), {}},
        {"no such type above", 5, gametest::lowestDraw(), {}},
    };
    for (const auto& c : cases) EXPECT_EQ(Person("Juan", 1, c.type, 0, c.draw).qualifications, c.words) << c.what;
}

// A quality from 1 to 5 is worth half its number, so 3 gives 1.5, and anything outside gives 0.
// Gender index 0 is Male, 1 is Female, and others give the text "NULL" rather than an empty
// string.
TEST(Person, ValueAndGenderFallBackOutsideTheirRanges) {
    struct Case {
        std::int32_t quality, genderIndex;
        double value;
        const char* gender;
    };
    const Case cases[] = {{1, 0, 0.5, "Male"}, {2, 1, 1.0, "Female"}, {3, 0, 1.5, "Male"}, {4, 0, 2.0, "Male"},
                          {5, 1, 2.5, "Female"}, {0, 2, 0.0, "NULL"},  {6, -1, 0.0, "NULL"}};
    for (const auto& c : cases) {
        const Person p("Ana", c.quality, 2, c.genderIndex, gametest::lowestDraw());
        EXPECT_EQ(p.GetValue(), c.value) << c.quality;
        EXPECT_EQ(p.GetGender(), c.gender) << c.genderIndex;
        EXPECT_EQ(p.GetName(), "Ana");
        EXPECT_EQ(p.GetQualifications().size(), 5u) << "words are drawn whatever the quality";
    }
}

// One seeded source feeds a separate draw for each actor, so the run is repeatable while the
// actors still differ.
TEST(Person, ActorsMadeTogetherGetFiveDifferentWordsAndDifferFromOneAnother) {
    std::set<Words> seen;
    engine::Random random(1);
    for (int i = 0; i < 50; ++i) {
        const Person p("Juan", 1, 1, 0, game::Draw(random.generator()));
        const auto& w = p.qualifications;
        ASSERT_EQ(w.size(), 5u);
        EXPECT_EQ(std::set<std::string>(w.begin(), w.end()).size(), 5u);
        const auto& own = game::wordPoolOf(1);
        // The first three words must come from the romance pool; the last two may come from any
        // type, so they are not looked up.
        for (int k = 0; k < 3; ++k) EXPECT_NE(std::find(own.begin(), own.end(), w[size_t(k)]), own.end());
        seen.insert(w);
    }
    // The set compares whole lists in order, so the same five words in another order count as
    // different. A few repeats among the 50 are allowed.
    EXPECT_GT(seen.size(), 40u);
}

/// The stat block, the genre board, the phase controller and the casting screen with its roster
/// and nine labels, three backgrounds, character images and pictures; no frame has run.
class CastingScene : public ::testing::Test {
protected:
    // Builds the scene text piece by piece, loads it and keeps pointers to its components. The
    // pointers are fetched after setScene, because they belong to the scene that is then active.
    void SetUp() override {
        // The pictures are written before the scene text that names them is loaded.
        for (const char* name : {"m1", "m2", "m3", "f1", "f2", "f3"})
            folder.write(std::string(name) + ".svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)");
        std::string labels, texts, images;
        // Each label object ends in a comma because the images and the Instructions object follow
        // it in the children list. The path list has nothing after it, so there the comma goes
        // before each entry but the first.
        for (int i = 0; i < 9; ++i) {
            labels += R"({"name": "T)" + std::to_string(i) + R"(", "components": [{"type": "Text"}]},)";
            texts += std::string(i ? ", " : "") + "\"Casting/T" + std::to_string(i) + "\"";
        }
        for (int i = 0; i < 3; ++i)
            for (const char* kind : {"Bg", "Ch", "Pic"})
                images += R"({"name": ")" + std::string(kind) + std::to_string(i) + R"(", "components": [{"type": "Image"}]},)";
        // Makes a JSON array of three paths: "Bg" gives Casting/Bg0, Casting/Bg1 and Casting/Bg2,
        // matching the image objects built above.
        const auto list = [](const char* kind) {
            return "[\"Casting/" + std::string(kind) + "0\", \"Casting/" + kind + "1\", \"Casting/" + kind + "2\"]";
        };
        const std::string scene = R"({"objects": [
          {"name": "PlayerVariables", "components": [{"type": "PlayerVariables"}]},
          {"name": "Board", "components": [{"type": "FeelingsControl"}]},
          {"name": "Flow", "components": [{"type": "PhaseChange"}]},
          {"name": "Casting", "components": [
            {"type": "CastingController"},
            {"type": "UICastingMinigame", "castController": "Casting", "genre": "Board", "phase": "Flow",
             "instructionsText": "Casting/Instructions", "gameTexts": [)" + texts + R"(],
             "bgList": )" + list("Bg") + R"(, "characterImageList": )" + list("Ch") + R"(, "castImages": )" + list("Pic") + R"(,
             "maleCastSprites": ["m1.svg", "m2.svg", "m3.svg"], "femaleCastSprites": ["f1.svg", "f2.svg", "f3.svg"]}],
           "children": [)" + labels + images + R"({"name": "Instructions", "components": [{"type": "Text"}]}]}
        ]})";
        engine.setScene(engine::SceneLoader::fromText("casting.json", scene, "Casting", 0, engine));
        auto& s = *engine.activeScene();
        stats = s.findComponent<game::PlayerVariables>();
        board = s.findComponent<game::FeelingsControl>();
        phase = s.findComponent<game::PhaseChange>();
        roster = s.findComponent<game::CastingController>();
        screen = s.findComponent<game::UICastingMinigame>();
    }

    std::string text(int i) const { return screen->gameTexts[size_t(i)]->text; }
    static std::vector<std::string> names(const game::Cast& cast) {
        std::vector<std::string> n;
        for (const auto& a : cast) n.push_back(a->name);
        return n;
    }

    // Must stay above the engine: members are initialised in declaration order, and the engine
    // takes its content path from this folder.
    enginetest::ContentFolder folder;
    engine::Engine engine{folder.path()};
    game::PlayerVariables* stats = nullptr;
    game::FeelingsControl* board = nullptr;
    game::PhaseChange* phase = nullptr;
    game::CastingController* roster = nullptr;
    game::UICastingMinigame* screen = nullptr;
};

// Builds both casts at each reputation and checks their size, the spread over the four types and
// the leading names. A stat outside 1 to 5 is brought to the nearest end: 0 builds as 1, and 6 as
// 5.
TEST_F(CastingScene, RosterByReputation) {
    struct Case {
        std::int32_t statReputation, used;
        size_t size;
        std::array<int, 4> perType;
        std::vector<std::string> firstMen;
        std::vector<std::string> firstWomen;
    };
    // perType counts romance first and comedy last. At reputations 4 and 5 it reads 5, 6, 7, 6
    // instead of four sixes, because one actor in each cast is listed with romance but has type 3.
    // The name lists are leading parts of the roster and may be shorter than it.
    const Case cases[] = {
        {0, 1, 16, {4, 4, 4, 4}, {"Juan", "Pedro", "Ivan", "Mario", "Romeo", "Christian", "Claudio", "Edison", "Dario",
                                  "Gael", "Dylan", "Hugo", "Tomas", "Justin", "Roman", "Matt"}, {"Anahi", "Bella"}},
        {1, 1, 16, {4, 4, 4, 4}, {"Juan", "Pedro"}, {"Anahi", "Bella", "Denise", "Emma", "Mabel"}},
        {2, 2, 24, {6, 6, 6, 6}, {"Juan", "Ivan", "Romeo", "Claudio", "Dario", "Dylan", "Tomas", "Roman", "Luigi"},
         {"Anahi", "Denise", "Mabel"}},
        {3, 3, 24, {6, 6, 6, 6}, {"Luigi", "Adan", "Homero", "Josue", "Oliver", "Armando", "Dave", "Dwayne", "Cristopher",
                                  "Luis", "Rodolfo", "Victor", "Lionel", "Nolan", "Lucas", "Osiel", "Allen", "Calvin",
                                  "Harry", "Charles", "Evan", "Aldo", "Osvaldo", "Nicolas"}, {"Regina", "Evelin"}},
        {4, 4, 24, {5, 6, 7, 6}, {"Cristopher", "Rodolfo", "Lionel", "Lucas", "Allen", "Harry", "Evan", "Osvaldo",
                                  "Adrian", "Alejandro", "Fernando", "Leonardo"}, {"Patricia", "Ruby"}},
        {5, 5, 24, {5, 6, 7, 6}, {"Adrian", "Fernando", "Sebastian", "Santos", "Luca", "Omar", "Philip", "Noah", "Alvaro"},
         {"Valeria", "Fernanda", "Karely", "Sarahi", "Zoe", "Isabel", "Jenny", "Alba", "Isabela"}},
        {6, 5, 24, {5, 6, 7, 6}, {"Adrian", "Fernando"}, {"Valeria", "Fernanda"}},
    };
    for (const auto& c : cases) {
        engine::LogCapture log(engine.log());
        // CastCreation appends to the casts, so without clearing them the sizes would add up from
        // case to case.
        roster->maleCast->clear();
        roster->femaleCast->clear();
        stats->reputation = c.statReputation;
        roster->CastCreation();
        EXPECT_EQ(roster->reputation, c.used) << c.statReputation;
        EXPECT_TRUE(log.contains("Reputación: " + std::to_string(c.used))) << c.statReputation;
        for (const auto* cast : {roster->maleCast.get(), roster->femaleCast.get()}) {
            // Fatal on failure, since the name comparison below takes as many leading entries as
            // the case lists and needs the roster to be that long.
            ASSERT_EQ(cast->size(), c.size) << c.statReputation;
            std::array<int, 4> perType{};
            for (const auto& a : *cast) ++perType[size_t(a->actorType - 1)];
            EXPECT_EQ(perType, c.perType) << c.statReputation;
        }
        const auto men = names(*roster->maleCast), women = names(*roster->femaleCast);
        EXPECT_EQ(std::vector(men.begin(), men.begin() + std::ptrdiff_t(c.firstMen.size())), c.firstMen) << c.statReputation;
        EXPECT_EQ(std::vector(women.begin(), women.begin() + std::ptrdiff_t(c.firstWomen.size())), c.firstWomen)
            << c.statReputation;
    }
    // The marked pair stands among the romance actors of quality 4 but plays suspense.
    const auto& fernanda = *(*roster->femaleCast)[1];
    // The casts are still those of the last case, built at reputation 5, so index 1 is Fernanda
    // among the women and Fernando among the men.
    EXPECT_EQ(fernanda.quality, 4);
    EXPECT_EQ(fernanda.actorType, 3);
    EXPECT_EQ((*roster->femaleCast)[8]->name, "Isabela");
    EXPECT_EQ(roster->femaleCast->back()->name, "Sofia");
    EXPECT_EQ((*roster->maleCast)[1]->actorType, 3);
}

// Two builds of 24 give 48. CastCreation adjusts the reputation it uses, but InitiateFemaleCast
// takes its argument as it is, so 6 and 0 match no roster and leave the 48 alone.
TEST_F(CastingScene, BuildsAppendAndOutOfRangeBuildsAddNothing) {
    stats->reputation = 2;
    roster->CastCreation();
    roster->CastCreation();
    EXPECT_EQ(roster->maleCast->size(), 48u);
    roster->InitiateFemaleCast(6);
    roster->InitiateFemaleCast(0);
    EXPECT_EQ(roster->femaleCast->size(), 48u);
}

// Tries each type at each reputation with ten seeds, 200 castings in all, and looks at both the
// men's and the women's offer. An offer passes if at least one of its three actors has the wanted
// type.
TEST_F(CastingScene, EveryOfferHoldsAnActorWhoFits) {
    for (std::int32_t type = 1; type <= 4; ++type)
        for (std::int32_t rep = 1; rep <= 5; ++rep)
            for (int seed = 0; seed < 10; ++seed) {
                // Gives each combination its own seed: seed 3, reputation 2 and type 4 make 324. A
                // failure can then be repeated from the numbers in its message.
                engine.random().reseed(std::uint64_t(seed * 100 + rep * 10 + type));
                stats->reputation = rep;
                board->tipoNovela = type;
                screen->CastMinigameStart();
                for (int offer = 0; offer < 2; ++offer) {
                    ASSERT_EQ(screen->castOptions.size(), 3u);
                    EXPECT_TRUE(std::any_of(screen->castOptions.begin(), screen->castOptions.end(),
                                            [type](const auto& a) { return a->actorType == type; }))
                        << "type " << type << " rep " << rep << " seed " << seed << " offer " << offer;
                    // Picking a man brings up the women for the second round. The slot varies with
                    // the seed, so the second offer does not depend on one button.
                    if (offer == 0) screen->ButtonsSelect(seed % 3);
                }
            }
}

TEST_F(CastingScene, TheOfferIsDealtOntoTheSlots) {
    // Lowest draws: the shuffle keeps the order of the list, the fit slot is slot 0 and the
    // other slots take the first actor left.
    screen->generators = [] { return gametest::lowestDraw(); };
    // The roster has its own source of draws, apart from the screen's, so both are forced.
    roster->generators = [] { return gametest::lowestDraw(); };
    stats->reputation = 3;
    board->tipoNovela = 2;
    screen->CastMinigameStart();
    EXPECT_EQ(screen->instructionsText->text, "Please select a Male actor:");
    // Each slot owns three labels in a row for name, quality and words: slot 0 has 0 to 2 and slot
    // 2 has 6 to 8.
    for (size_t s = 0; s < 3; ++s) {
        const auto& actor = *screen->castOptions[s];
        EXPECT_EQ(text(int(3 * s)), actor.name);
        EXPECT_EQ(text(int(3 * s + 1)), "Quality: " + std::to_string(actor.quality));
        std::string lines;
        for (const auto& w : actor.qualifications) lines += "- " + w + "\n";
        EXPECT_EQ(text(int(3 * s + 2)), lines);
        EXPECT_EQ(screen->bgList[s]->color, screen->characterImageList[s]->color);
    }
    EXPECT_EQ(screen->castOptions[0]->actorType, 2);
    // A set leaves open which slot gets which picture, yet a repeated picture would leave it with
    // fewer than three names and fail.
    std::set<std::string> pictures;
    for (auto* image : screen->castImages) pictures.insert(image->sprite->name());
    EXPECT_EQ(pictures, (std::set<std::string>{"m1.svg", "m2.svg", "m3.svg"}));

    screen->ButtonsSelect(1);
    EXPECT_EQ(screen->instructionsText->text, "Please select a Female actor:");
    EXPECT_EQ(screen->castOptions[0]->gender, "Female");
}

// The tint follows the actor's quality, not the reputation: quality 1 takes the first entry and
// quality 5 the last. Colours are compared within a small tolerance because they are floats, and
// alpha is not compared.
TEST_F(CastingScene, QualityTints) {
    const engine::Color tints[] = {{0.7333333f, 0.4117647f, 0.6941177f, 1}, {0.5568628f, 0.7843137f, 0.9411765f, 1},
                                   {0.8862745f, 0.7686275f, 0.03921569f, 1}, {0.4666667f, 0.3647059f, 0.3098039f, 1},
                                   {0.8745098f, 0.427451f, 0.3490196f, 1}};
    for (std::int32_t rep = 1; rep <= 5; ++rep) {
        stats->reputation = rep;
        board->tipoNovela = 1;
        screen->CastMinigameStart();
        for (size_t s = 0; s < 3; ++s) {
            const auto& want = tints[screen->castOptions[s]->quality - 1];
            const auto& got = screen->bgList[s]->color;
            EXPECT_NEAR(got.r, want.r, 1e-6);
            EXPECT_NEAR(got.g, want.g, 1e-6);
            EXPECT_NEAR(got.b, want.b, 1e-6);
        }
    }
}

// At reputation 1 each cast has 16 actors. The men's offer takes three and leaves 13, while the
// women stay at 16 until a man is picked.
TEST_F(CastingScene, EachOfferTakesThreeFromTheRosterAndTheNextCastingRebuildsIt) {
    stats->reputation = 1;
    board->tipoNovela = 3;
    screen->CastMinigameStart();
    EXPECT_EQ(roster->maleCast->size(), 13u);
    EXPECT_EQ(roster->femaleCast->size(), 16u);
    // Compares the pointers, not the contents, so a separate copy with the same actors would fail.
    EXPECT_EQ(screen->maleCasting, roster->maleCast) << "the screen works on the roster's own list";
    screen->ButtonsSelect(2);
    EXPECT_EQ(roster->femaleCast->size(), 13u);
    EXPECT_EQ(screen->femaleCasting, roster->femaleCast);

    // Starts again with only the man picked. The casts are rebuilt, not added to: 24 men less the
    // three on offer are 21, where appending to the 13 left over would give 34. The half-made
    // selection is dropped too.
    stats->reputation = 4;
    screen->CastMinigameStart();
    EXPECT_EQ(roster->maleCast->size(), 21u);
    EXPECT_EQ(roster->femaleCast->size(), 24u);
    EXPECT_EQ(screen->counterSelected, 0);
    EXPECT_TRUE(screen->selectedCast.empty());
}

// The tutorial's type 1 wins over the 3 set on the board. Outside it, a board value of 0 means no
// type is chosen, and one from 1 to 4 is drawn.
TEST_F(CastingScene, TheTutorialCastsForRomanceAndAnUndecidedDayDrawsAType) {
    board->tipoNovela = 3;
    phase->onTutorial = true;
    screen->CastMinigameStart();
    EXPECT_EQ(screen->genreType, 1);

    engine::LogCapture log(engine.log());
    phase->onTutorial = false;
    board->tipoNovela = 0;
    screen->CastMinigameStart();
    const auto drawn = screen->genreType;
    EXPECT_TRUE(drawn >= 1 && drawn <= 4);
    EXPECT_TRUE(log.contains("Genre Type: " + std::to_string(drawn)));
    // The pick must keep the drawn type. A second draw could land on the same number by chance, so
    // the log line is counted as well.
    screen->ButtonsSelect(0);
    EXPECT_EQ(screen->genreType, drawn);
    EXPECT_EQ(log.countStartingWith("Genre Type: "), 1);
}

// The sum adds the values of the actors whose type fits, the percentage is ten times that sum, and
// the cost adds both values whether they fit or not. For Homero (quality 2, fits) and Laura
// (quality 3, does not), the sum is 1.0, the percentage 10 and the cost 1.0 + 1.5 = 2.5.
TEST_F(CastingScene, ScoreOfThePicks) {
    struct Case {
        const char* what;
        Person man, woman;
        std::int32_t type;
        double totalSum, successPercent, actorCost;
    };
    const Case cases[] = {
        {"both fit", Person("Alvaro", 5, 1, 0, gametest::lowestDraw()), Person("Isabela", 5, 1, 1, gametest::lowestDraw()), 1, 5.0, 50, 5.0},
        {"only the man fits", Person("Homero", 2, 2, 0, gametest::lowestDraw()), Person("Laura", 3, 3, 1, gametest::lowestDraw()), 2, 1.0, 10, 2.5},
        {"only the woman fits", Person("Luigi", 2, 1, 0, gametest::lowestDraw()), Person("Nora", 3, 3, 1, gametest::lowestDraw()), 3, 1.5, 15, 2.5},
        {"neither fits", Person("Lionel", 3, 2, 0, gametest::lowestDraw()), Person("Zoe", 4, 3, 1, gametest::lowestDraw()), 1, 0.0, 0, 3.5},
    };
    for (const auto& c : cases) {
        engine::LogCapture log(engine.log());
        // Puts the screen straight into the second round, with the man already picked and the
        // woman as the sole option, so that one press completes the pair and scores it.
        screen->genreType = c.type;
        screen->counterSelected = 1;
        screen->selectedCast = {std::make_shared<Person>(c.man)};
        screen->castOptions = {std::make_shared<Person>(c.woman)};
        screen->ButtonsSelect(0);
        EXPECT_EQ(screen->totalSum, c.totalSum) << c.what;
        EXPECT_EQ(screen->successPercent, c.successPercent) << c.what;
        EXPECT_EQ(screen->actorCost, c.actorCost) << c.what;
        EXPECT_TRUE(log.contains("Succes Percentage: " + engine::numberText(c.successPercent) + "%")) << c.what;
    }
}

// An offer fills slots 0 to 2, so 3 and -1 lie just outside on either side. The round must not
// advance, and the screen must go on asking for a man.
TEST_F(CastingScene, APickOfAnEmptySlotChangesNothing) {
    screen->CastMinigameStart();
    screen->ButtonsSelect(3);
    screen->ButtonsSelect(-1);
    EXPECT_EQ(screen->counterSelected, 0);
    EXPECT_EQ(screen->instructionsText->text, "Please select a Male actor:");
}

} // namespace
