/*
 * Plays the production phase on a small scene built from text, from the draw of the options to the
 * scored result. The draw puts a tag for each option in the shop's FinalListOrder, by selector: 1
 * for a positive option, 2 for a negative one, 3 for a corruption one. Deleting through OnSelect
 * clears a tag to 0, and accepting adds up the tags that remain into the casting screen's
 * successPercent and sets the board's corruption flag from them. The tests therefore follow one
 * order: open the phase, delete, accept, then read the shared state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tests/ContentFolder.h"
#include "engine/ui/Image.h"
#include "game/casting/UICastingMinigame.h"
#include "game/daycycle/PhaseChange.h"
#include "game/production/AceptScene.h"
#include "game/production/OnProductionSelect.h"
#include "game/production/OptionTag.h"
#include "game/production/ShowOptions.h"
#include "game/scripting/FeelingsControl.h"

namespace {

// Picture files by list; the drama list holds exactly two.
const std::map<std::string, std::vector<std::string>> kLists{
    {"RomanceList", {"r1", "r2", "r3"}},   {"DramaList", {"d1", "d2"}},       {"SuspenseList", {"s1", "s2", "s3"}},
    {"ComedyList", {"c1", "c2", "c3"}},    {"NegativeList", {"n1", "n2", "n3"}}, {"CorruptionList", {"x1", "x2"}},
};

/// The genre board, the phase controller, the casting screen and the production minigame with
/// six selectors, the accept button, the board panel and the music panel; no frame has run.
class ProductionScene : public ::testing::Test {
protected:
    // Writes the pictures and builds the scene text around them. The same six selector paths are
    // wired twice, as the shop's selectors list and as the accept component's op1 to op6, and both
    // must follow the same order for a tag's index to mean the same selector.
    void SetUp() override {
        std::string lists, selectors, selectorList, ops;
        for (const auto& [list, names] : kLists) {
            lists += ", \"" + list + "\": [";
            for (size_t i = 0; i < names.size(); ++i) {
                folder.write(names[i] + ".svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)");
                lists += (i ? ", \"" : "\"") + names[i] + ".svg\"";
            }
            lists += "]";
        }
        // Names count from 1 while the lists count from 0, so Sel5 and Sel6, the two used only for
        // corrupt scripts, are indices 4 and 5 in the tests.
        for (int i = 1; i <= 6; ++i) {
            const std::string n = std::to_string(i);
            selectors += R"({"name": "Sel)" + n + R"(", "components": [{"type": "Image"}, {"type": "Button"}]},)";
            selectorList += std::string(i > 1 ? ", " : "") + "\"Production/Board/Sel" + n + "\"";
            lists += ", \"selector" + n + "\": \"Production/Board/Sel" + n + "\"";
            ops += ", \"op" + n + "\": \"Production/Board/Sel" + n + "\"";
        }
        // Two objects are called Board: the one at the top holds FeelingsControl, the one under
        // Production is the panel with the selectors, which is why the panel is addressed by its
        // path. SelectMusic starts hidden, so finding it shown later proves that the production
        // was accepted. The substr drops the comma after the last selector, which JSON does not
        // allow.
        const std::string scene = R"({"objects": [
          {"name": "Board", "components": [{"type": "FeelingsControl"}]},
          {"name": "Flow", "components": [{"type": "PhaseChange", "Music": "Production/SelectMusic"}]},
          {"name": "Casting", "components": [{"type": "UICastingMinigame"}]},
          {"name": "Production", "components": [
            {"type": "ShowOptions", "corrupted": "Board", "phase": "Flow", "selectors": [)" + selectorList + "]" + lists + R"(},
            {"type": "OnProductionSelect", "shop": "Production"},
            {"type": "AceptScene", "Production": "Production/Board", "AcptBtn": "Production/AceptButton",
             "prodSelect": "Production", "phase": "Flow", "shop": "Production", "porcentage": "Casting",
             "feelingsControl": "Board", "mp1": "Production/SelectMusic/M1", "mp3": "Production/SelectMusic/M3")" + ops + R"(}],
           "children": [
             {"name": "Board", "children": [)" + selectors.substr(0, selectors.size() - 1) + R"(]},
             {"name": "AceptButton"},
             {"name": "SelectMusic", "shown": false, "children": [{"name": "M1"}, {"name": "M3"}]}]}
        ]})";
        // The components can be looked up only once the scene is the engine's active one.
        engine.setScene(engine::SceneLoader::fromText("production.json", scene, "Production", 0, engine));
        auto& s = *engine.activeScene();
        board = s.findComponent<game::FeelingsControl>();
        phase = s.findComponent<game::PhaseChange>();
        casting = s.findComponent<game::UICastingMinigame>();
        shop = s.findComponent<game::ShowOptions>();
        select = s.findComponent<game::OnProductionSelect>();
        accept = s.findComponent<game::AceptScene>();
    }

    /// Writes a day's script, draws its options and opens the production phase.
    void openProduction(std::int32_t type, bool corrupt, double percent = 50) {
        // The script's type and corruption go in before the draw, because they decide which lists
        // are drawn from and how many options are dealt. The selection is reset last, so a test
        // can open several days in a row without the deletions of the day before counting.
        board->tipoNovela = type;
        board->isCorrupted = corrupt;
        casting->successPercent = percent;
        shop->ChangeImage();
        shop->PrepareOptions();
        select->ResetSelection();
    }
    // Goes through the button's target graphic, so it reads the picture the player would see
    // rather than the shop's lists. The name keeps its extension, as in d1.svg.
    std::string pictureOn(size_t k) const { return shop->selectors[k]->targetGraphic->sprite->name(); }
    bool shown(const char* path) const { return engine.activeScene()->findIncludingHidden(path)->shownSelf(); }
    int tagsOf(std::int32_t tag) const { return int(std::count(shop->FinalListOrder.begin(), shop->FinalListOrder.end(), tag)); }
    /// The first selector showing an option of that kind.
    std::int32_t selectorOf(std::int32_t tag) const {
        // Gives the size of the list when no option of that kind is left, so callers ask only for
        // kinds that are still on the board.
        const auto& t = shop->FinalListOrder;
        return std::int32_t(std::find(t.begin(), t.end(), tag) - t.begin());
    }

    // Must stay above the engine: members are initialised in the order they are declared, and the
    // engine is built from this folder's path.
    enginetest::ContentFolder folder;
    engine::Engine engine{folder.path()};
    // The pointers below are borrowed from the active scene and would dangle if a test loaded
    // another scene.
    game::FeelingsControl* board = nullptr;
    game::PhaseChange* phase = nullptr;
    game::UICastingMinigame* casting = nullptr;
    game::ShowOptions* shop = nullptr;
    game::OnProductionSelect* select = nullptr;
    game::AceptScene* accept = nullptr;
};

// A clean script deals two positive and two negative options on four selectors; a corrupt one adds
// two corruption options. The corrupt draw comes second to show that selectors hidden by the clean
// one are brought back.
TEST_F(ProductionScene, CleanAndCorruptDraws) {
    openProduction(1, false);
    EXPECT_EQ(shop->activeButtons, 4);
    EXPECT_EQ(shop->FinalListOrder.size(), 4u);
    EXPECT_EQ(tagsOf(1), 2);
    EXPECT_EQ(tagsOf(2), 2);
    EXPECT_FALSE(shown("Sel5"));
    EXPECT_FALSE(shown("Sel6"));

    openProduction(1, true);
    EXPECT_EQ(shop->activeButtons, 6);
    EXPECT_EQ(tagsOf(1), 2);
    EXPECT_EQ(tagsOf(2), 2);
    EXPECT_EQ(tagsOf(3), 2);
    EXPECT_TRUE(shown("Sel5"));
    EXPECT_TRUE(shown("Sel6"));
}

// Tags and pictures are shuffled, so they could drift apart without either list looking wrong. The
// first letter of each file name tells its list, and 40 draws make it unlikely that a mismatch
// goes unnoticed.
TEST_F(ProductionScene, EachSelectorShowsAPictureOfTheKindItsTagSays) {
    const std::map<std::int32_t, std::string> firstLetter{{1, "s"}, {2, "n"}, {3, "x"}};
    for (int day = 0; day < 40; ++day) {
        openProduction(3, true);
        std::set<std::string> dealt;
        for (size_t k = 0; k < 6; ++k) {
            const auto name = pictureOn(k);
            EXPECT_EQ(name.substr(0, 1), firstLetter.at(shop->FinalListOrder[k])) << name;
            dealt.insert(name);
        }
        // A corrupt day uses six pictures, two from each of three lists, and a set of six names
        // means none was dealt twice.
        EXPECT_EQ(dealt.size(), 6u) << "no picture twice";
    }
    // Type 4 takes its positive options from the comedy list. The draw is clean, so only the first
    // four selectors have a tag to look at.
    openProduction(4, false);
    for (size_t k = 0; k < 4; ++k)
        if (shop->FinalListOrder[k] == 1) {
            EXPECT_EQ(pictureOn(k).substr(0, 1), "c");
        }
}

// With two pictures and two to draw, both must come up every day. A draw that took pictures out of
// the scene's own lists would run short on the second day, hence the comparison with the copy
// taken before the first.
TEST_F(ProductionScene, AListOfTwoGivesBothAndTheSceneListsStayAsTheyAre) {
    const auto before = shop->DramaList;
    for (int day = 0; day < 30; ++day) {
        openProduction(2, true);
        std::set<std::string> positive;
        for (size_t k = 0; k < 6; ++k)
            if (shop->FinalListOrder[k] == 1) positive.insert(pictureOn(k));
        EXPECT_EQ(positive, (std::set<std::string>{"d1.svg", "d2.svg"}));
    }
    EXPECT_EQ(shop->DramaList, before);
    // PositiveList is indexed by type less one, so drama, type 2, is at 1.
    EXPECT_EQ(shop->PositiveList[1], before);
    EXPECT_EQ(shop->CorruptionList.size(), 2u);
    EXPECT_EQ(shop->NegativeList.size(), 3u);
}

// The tutorial flag overrides the script: type 3 would give suspense and a clean script four
// options, yet the draw gives romance and six.
TEST_F(ProductionScene, TheTutorialDrawsRomanceAndCorruption) {
    phase->onTutorial = true;
    openProduction(3, false);
    EXPECT_EQ(shop->activeButtons, 6);
    EXPECT_EQ(tagsOf(3), 2);
    for (size_t k = 0; k < 6; ++k)
        if (shop->FinalListOrder[k] == 1) {
            EXPECT_EQ(pictureOn(k).substr(0, 1), "r");
        }
    EXPECT_TRUE(shown("Sel5"));
    EXPECT_TRUE(shown("Sel6"));
}

// Each option kept counts 25 if positive, -10 if negative and 10 if a corruption option. A clean
// board left alone gives 2 * 25 - 2 * 10 = 30. Deleting one corruption option and both negatives
// leaves 2 * 25 + 10 = 60. The flag ends true only where a corruption option was kept.
TEST_F(ProductionScene, KeptOptionsScoreAndTheCorruptionFlagFollowsThem) {
    struct Case {
        const char* what;
        bool corrupt;
        std::vector<std::int32_t> deleteKinds;
        double change;
        bool corruptAfter;
    };
    const Case cases[] = {
        {"clean, nothing deleted", false, {}, 30, false},
        {"corrupt, nothing deleted", true, {}, 50, true},
        {"clean, one positive kept", false, {1, 2, 2}, 25, false},
        {"clean, one negative kept", false, {1, 1, 2}, -10, false},
        {"corrupt, both corrupt options deleted", true, {3, 3}, 30, false},
        {"corrupt, one corrupt option kept", true, {3, 2, 2}, 60, true},
        {"corrupt, two negatives and one corrupt kept", true, {1, 1, 3}, -10, true},
    };
    for (const auto& c : cases) {
        openProduction(1, c.corrupt);
        // The selector is looked up anew for each deletion. As the last one cleared its tag,
        // asking for kind 2 twice finds the two negatives in turn.
        for (auto kind : c.deleteKinds) select->OnSelect(selectorOf(kind));
        // A third deletion is accepted by CheckDeleted, fewer by the accept button's own call;
        // both ways must end in the same score and the same panels.
        if (c.deleteKinds.size() < 3) accept->AcceptProduction();
        else accept->CheckDeleted();
        EXPECT_EQ(casting->successPercent, 50 + c.change) << c.what;
        EXPECT_EQ(board->isCorrupted, c.corruptAfter) << c.what;
        EXPECT_FALSE(shown("Production/Board")) << c.what;
        EXPECT_FALSE(shown("AceptButton")) << c.what;
        EXPECT_TRUE(shown("SelectMusic")) << c.what;
    }
}

// The options lie on the selectors in random order, so the fifth and sixth selectors say nothing
// about what is kept: a board whose corruption options lie among the first four shows it both ways.
TEST_F(ProductionScene, TheCorruptionFlagIgnoresWhichSelectorsAreStillShown) {
    // Deals until neither corruption option lies on the last two selectors. With every order
    // equally likely that is 6 of the 15 possible pairs of places, so 200 tries are ample. On
    // true, the board that fits is left open for the test to use.
    auto dealCorruptionOntoTheFirstFour = [&] {
        for (int day = 0; day < 200; ++day) {
            openProduction(1, true);
            if (shop->FinalListOrder[4] != 3 && shop->FinalListOrder[5] != 3) return true;
        }
        return false;
    };

    // Deleting the fifth and sixth selectors keeps both corruption options: corrupt, and each adds 10.
    ASSERT_TRUE(dealCorruptionOntoTheFirstFour());
    // Read before the deletions, which clear these two tags to 0.
    const double lastTwo = game::option::scoreOf(shop->FinalListOrder[4], game::kClasico) +
                           game::option::scoreOf(shop->FinalListOrder[5], game::kClasico);
    select->OnSelect(4);
    select->OnSelect(5);
    accept->AcceptProduction();
    // All six options together are worth 50, so what is kept is 50 less the last two. If those
    // were a positive and a negative, 25 - 10 = 15, the result is 50 + 50 - 15 = 85.
    EXPECT_EQ(casting->successPercent, 50 + 50 - lastTwo);
    EXPECT_TRUE(board->isCorrupted);

    // Deleting both corruption options leaves the fifth and sixth selectors shown: clean.
    ASSERT_TRUE(dealCorruptionOntoTheFirstFour());
    // The same call twice deletes both options, since the first one's tag no longer matches.
    select->OnSelect(selectorOf(3));
    select->OnSelect(selectorOf(3));
    accept->AcceptProduction();
    EXPECT_TRUE(shown("Sel5"));
    EXPECT_TRUE(shown("Sel6"));
    EXPECT_EQ(casting->successPercent, 50 + 30);
    EXPECT_FALSE(board->isCorrupted);
}

// CheckDeleted may be called again after the production is accepted, so it must score once only.
// Accepting at three moves the count on to 4, and the later calls then find a number that no
// longer triggers it.
TEST_F(ProductionScene, TheThirdDeletionAcceptsOnce) {
    openProduction(1, true);
    select->OnSelect(0);
    select->OnSelect(1);
    accept->CheckDeleted();
    EXPECT_TRUE(shown("Production/Board")) << "two deletions do not accept";
    select->OnSelect(2);
    EXPECT_FALSE(shown("Sel3"));
    EXPECT_EQ(shop->FinalListOrder[2], 0);
    accept->CheckDeleted();
    EXPECT_EQ(select->Deleted, 4);
    const double scored = casting->successPercent;
    accept->CheckDeleted();
    accept->CheckDeleted();
    EXPECT_EQ(select->Deleted, 4);
    EXPECT_EQ(casting->successPercent, scored);

    // A reset brings the count back to 0 and shows the deleted selectors, ready for the next day.
    select->ResetSelection();
    EXPECT_EQ(select->Deleted, 0);
    EXPECT_TRUE(shown("Sel3"));
}

// OnSelection2 hides its selector and counts the deletion, as OnSelect does, but leaves the tag in
// place. The score goes by tags and not by what is shown, so it is still 50 + 30 = 80.
TEST_F(ProductionScene, TheNumberedDeletionsLeaveTheTagCounting) {
    engine::LogCapture log(engine.log());
    openProduction(1, false);
    const auto tags = shop->FinalListOrder;
    select->OnSelection2();
    EXPECT_FALSE(shown("Sel2"));
    EXPECT_EQ(select->Deleted, 1);
    EXPECT_TRUE(log.contains("Selected second one"));
    EXPECT_EQ(shop->FinalListOrder, tags);
    accept->AcceptProduction();
    EXPECT_EQ(casting->successPercent, 80) << "all four options still count";
}

// Accepting adds the score, 40 + 30 = 70. Choosing the music afterwards only records the choice
// and takes over the percentage, so both components must still say 70.
TEST_F(ProductionScene, TheMusicFinishesTheProductionWithoutScoring) {
    engine::LogCapture log(engine.log());
    openProduction(1, false, 40);
    accept->AcceptProduction();
    accept->OnMusicSelect3();
    EXPECT_EQ(accept->typeSelectedMusic, "Suspense");
    EXPECT_EQ(accept->SelectedMusic, engine.activeScene()->findIncludingHidden("M3"));
    EXPECT_TRUE(log.contains("Suspense"));
    EXPECT_EQ(casting->successPercent, 70);
    EXPECT_EQ(accept->successPercent, 70);
    EXPECT_TRUE(log.contains("70"));
}

// Reset goes by the corruption flag at the moment it is called, not by the draw. Six options were
// dealt here, yet the fifth selector stays hidden while the flag is false, and comes back, though
// deleted, once it is true.
TEST_F(ProductionScene, ResetShowsTheLastTwoOptionsOnlyForACorruptScript) {
    openProduction(1, true);
    select->OnSelect(4);
    board->isCorrupted = false;
    accept->Reset();
    EXPECT_TRUE(shown("Sel1"));
    EXPECT_FALSE(shown("Sel5"));
    board->isCorrupted = true;
    accept->Reset();
    EXPECT_TRUE(shown("Sel5"));
    EXPECT_TRUE(shown("Sel6"));
}

// A clean board has four tags, so index 5 is past the end and -1 before the start. Neither may
// count as a deletion or make the list grow.
TEST_F(ProductionScene, ADeletionPastTheDealtOptionsDoesNothing) {
    openProduction(1, false);
    select->OnSelect(5);
    select->OnSelect(-1);
    EXPECT_EQ(select->Deleted, 0);
    EXPECT_EQ(shop->FinalListOrder.size(), 4u);
}

} // namespace
