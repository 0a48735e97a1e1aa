/*
 * Saves and loads a player's stats and mode through a real engine on a scratch folder, then checks
 * three things together: the result returned, the fields of the player, and the error lines
 * logged. Most tests save from one player object and load into another, so that what comes back
 * must have travelled through player.data and player.mode.json. The failing cases put a damaged
 * file, a link or a folder where one of the two files belongs, and expect a refused load to leave
 * the player untouched. The captured log runs on through a test, so loops clear it before counting
 * errors.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/menus/SaveLoadButtons.h"
#include "game/standing/PlayerVariables.h"
#include "game/standing/SaveSystem.h"
#include "engine/tests/ContentFolder.h"
#include "save/StatRecordEncoder.h"
#include "ScratchDataFolder.h"

namespace {

using game::LoadOutcome;
using game::GameMode;
using game::PlayerVariables;
using game::SaveSystem;

// An engine whose data folder is empty for one test, and the log lines written meanwhile.
class SaveSystemTest : public ::testing::Test {
protected:
    // The data folder is set before a test can save, so no save lands outside the scratch folder.
    // The scene starts with no objects; player() needs it, because it adds to the active scene.
    SaveSystemTest() {
        engine_.setDataFolder(engine::DataFolder(folder_));
        engine_.setScene(std::make_unique<engine::Scene>("Saves", 0, engine_));
    }

    /// A player's stats on an object of their own in the engine's scene.
    PlayerVariables& player() {
        // Each call makes a new object, numbered so that names differ within a test, and adds the
        // component there. A second call therefore gives stats that the first player's save never
        // touched.
        return engine_.activeScene()->addObject("Player " + std::to_string(++players_)).addComponent<PlayerVariables>();
    }

    std::string savePath() const { return folder_ + "/player.data"; }
    std::string modePath() const { return folder_ + "/player.mode.json"; }

    // Truncating lets one case's bytes replace a longer file from the case before. The stream
    // closes on return, so the bytes are on disk before the load that follows.
    void writeSave(const std::vector<std::uint8_t>& bytes) const {
        std::ofstream out(savePath(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    // The unnamed stream dies at the end of the statement, which flushes and closes the file
    // before the caller goes on.
    void writeModeFile(const std::string& text) const { std::ofstream(modePath(), std::ios::trunc) << text; }
    std::string modeFileText() const {
        std::ifstream in(modePath());
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The five numbers go in the same order here and in expectStats, so a test can repeat one list
    // for both.
    static void setStats(PlayerVariables& p, std::int32_t reputation, std::int32_t money, std::int32_t rating,
                         std::int32_t goodActions, std::int32_t cycle) {
        p.reputation = reputation;
        p.money = money;
        p.rating = rating;
        p.goodActions = goodActions;
        p.cycle = cycle;
    }

    // These are EXPECTs, so one wrong field does not hide the others. A mismatch is reported at
    // these lines, not at the caller's, which is why loops add a trace or name the case in their
    // other checks.
    static void expectStats(const PlayerVariables& p, std::int32_t reputation, std::int32_t money, std::int32_t rating,
                            std::int32_t goodActions, std::int32_t cycle) {
        EXPECT_EQ(p.reputation, reputation);
        EXPECT_EQ(p.money, money);
        EXPECT_EQ(p.rating, rating);
        EXPECT_EQ(p.goodActions, goodActions);
        EXPECT_EQ(p.cycle, cycle);
    }

    // Gives copies of the error lines captured since the last clear, oldest first. The result is a
    // temporary: keep a copy of a line's text, not a reference into it.
    std::vector<engine::LogCapture::Line> errors() const {
        std::vector<engine::LogCapture::Line> found;
        for (const auto& line : log_.lines())
            if (line.level == engine::LogLevel::Error) found.push_back(line);
        return found;
    }

    // The order of these members matters. folder_ copies the path from data_, and engine_ needs
    // content_. Destruction runs backwards, so the engine is gone before its data folder is
    // removed.
    game::testing::ScratchDataFolder data_;
    const std::string folder_ = data_.path();
    enginetest::ContentFolder content_;
    engine::Engine engine_{content_.path()};
    // Comes after engine_ because it captures that engine's log. It is already listening while the
    // constructor's body runs, so lines from setting up the scene can be in it too.
    engine::LogCapture log_{engine_.log()};
    int players_ = 0;
};

TEST_F(SaveSystemTest, LoadingBeforeAnySaveLogsTheFullPathAndChangesNothing) {
    PlayerVariables& p = player();
    // Five different values, so a load that cleared or swapped fields would show.
    setStats(p, 3, 150, 7, -2, 5);
    EXPECT_EQ(p.LoadPlayer(), LoadOutcome::NoSave);
    expectStats(p, 3, 150, 7, -2, 5);
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_EQ(errors()[0].text, "Save file not found in " + savePath());
}

TEST_F(SaveSystemTest, TheStatsComeBackInTheirPlacesEvenAtTheEndsOfTheRange) {
    PlayerVariables& saved = player();
    // The extremes sit in the first and last places, with negatives and a zero between them. A
    // field that was narrowed, made unsigned or swapped with another would not come back the same.
    setStats(saved, INT_MAX, -300, 0, -10, INT_MIN);
    ASSERT_TRUE(saved.SavePlayer());
    EXPECT_TRUE(errors().empty());
    EXPECT_TRUE(log_.contains(folder_)) << "the data folder is logged on every save";

    PlayerVariables& loaded = player();
    ASSERT_EQ(loaded.LoadPlayer(), LoadOutcome::Loaded);
    expectStats(loaded, INT_MAX, -300, 0, -10, INT_MIN);
    EXPECT_TRUE(errors().empty());
}

TEST_F(SaveSystemTest, ASecondSaveReplacesTheFirstAndLeavesNothingBeside) {
    PlayerVariables& p = player();
    setStats(p, 1, 200, 10, 0, 1);
    ASSERT_TRUE(p.SavePlayer());
    setStats(p, 9, 5, 4, 3, 2);
    ASSERT_TRUE(p.SavePlayer());
    // The size is that of one encoded record, so the second save did not append to the first.
    EXPECT_EQ(std::filesystem::file_size(savePath()), save::encodeStatRecord({9, 5, 4, 3, 2}).size());
    std::set<std::string> entries;
    // Lists the whole folder, so a temporary file left behind by a save would appear as a third
    // name.
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) entries.insert(entry.path().filename());
    EXPECT_EQ(entries, (std::set<std::string>{"player.data", "player.mode.json"}));

    PlayerVariables& loaded = player();
    ASSERT_EQ(loaded.LoadPlayer(), LoadOutcome::Loaded);
    expectStats(loaded, 9, 5, 4, 3, 2);
}

// Each bad file: no stats change, one error line that names the file and says what is wrong.
TEST_F(SaveSystemTest, ABadFileIsOneErrorLineAndNoChange) {
    // A sound record to damage. Cut to 100 bytes it ends at offset 99, so the fault is at byte
    // 100; it is 181 bytes long, offsets 0 to 180, so one added byte is the fault at byte 181.
    const std::vector<std::uint8_t> good = save::encodeStatRecord({5, 500, 5, 5, 5});
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        bool folder;
        const char* problem;
    };
    const Case cases[] = {
        {"text", {'h', 'o', 'l', 'a'}, false, ": byte 0: "},
        {"empty", {}, false, ": byte 0: "},
        {"cut short", {good.begin(), good.begin() + 100}, false, ": byte 100: "},
        {"a byte past the end", [&] { auto b = good; b.push_back(0); return b; }(), false, ": byte 181: "},
        {"too large", std::vector<std::uint8_t>(70000, 0), false, ": the file is 70000 bytes"},
        {"a folder", {}, true, ": not a regular file"},
    };
    for (const Case& c : cases) {
        // The case before may have left a file or a folder here, and remove_all takes either, or
        // nothing at all.
        std::filesystem::remove_all(savePath());
        if (c.folder) std::filesystem::create_directory(savePath());
        else writeSave(c.bytes);
        log_.clear();

        PlayerVariables& p = player();
        setStats(p, 1, 200, 10, 0, 1);
        EXPECT_EQ(p.LoadPlayer(), LoadOutcome::Failed) << c.what;
        expectStats(p, 1, 200, 10, 0, 1);
        ASSERT_EQ(errors().size(), 1u) << c.what;
        // Searching backwards from position 0 can match only at the start, so the line must begin
        // with the path and then the problem.
        EXPECT_EQ(errors()[0].text.rfind(savePath() + c.problem, 0), 0u) << c.what << ": " << errors()[0].text;
        // Counts lines of every level, so a bad file may not add a warning or a note beside its
        // error.
        EXPECT_EQ(log_.lines().size(), 1u) << c.what;
    }
}

// What the pause menu says after "Cargar" and what the log says must tell the same story, also
// where the path is a link: one to nothing is no save, one that loops cannot be read.
TEST_F(SaveSystemTest, TheMenuLineAgreesWithTheLogLine) {
    // logStart has three uses: null expects no error at all, empty expects a line that starts with
    // the path and a colon, and other text must be the whole line once the path is added to its
    // end.
    struct Case {
        const char* what;
        void (*make)(const std::string& path);
        const char* menu;
        const char* logStart; // after the path, or the whole line's start for no save
    };
    // A relative link target is looked up from the link's own folder. So "gone.data" points to a
    // file that is not there, while "player.data" points back to the link and never ends.
    const Case cases[] = {
        {"nothing", [](const std::string&) {}, "No hay partida guardada", "Save file not found in "},
        {"a link to nothing", [](const std::string& p) { std::filesystem::create_symlink("gone.data", p); },
         "No hay partida guardada", "Save file not found in "},
        {"a link to itself", [](const std::string& p) { std::filesystem::create_symlink("player.data", p); },
         "No se pudo cargar la partida", ""},
        {"a folder", [](const std::string& p) { std::filesystem::create_directory(p); },
         "No se pudo cargar la partida", ""},
        {"a save",
         [](const std::string& p) {
             const auto bytes = save::encodeStatRecord({1, 200, 10, 0, 1});
             std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
         },
         "Partida cargada", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // remove_all takes away a link itself without following it, so the dangling and looping
        // links of earlier cases go too.
        std::filesystem::remove_all(savePath());
        c.make(savePath());
        log_.clear();

        engine::SceneObject& pauseMenu = engine_.activeScene()->addObject(std::string("Menu for ") + c.what);
        auto& message = pauseMenu.addComponent<engine::Text>();
        auto& menu = pauseMenu.addComponent<game::SaveLoadButtons>();
        // The menu is wired by hand here, and both pointers must be set before Load, which reads
        // into the player and answers in the text.
        menu.player = &player();
        menu.message = &message;
        menu.Load();

        EXPECT_EQ(message.text, c.menu);
        if (c.logStart == nullptr) {
            EXPECT_TRUE(errors().empty());
        } else {
            ASSERT_EQ(errors().size(), 1u);
            const std::string line = errors()[0].text;
            if (std::string(c.logStart).empty()) EXPECT_EQ(line.rfind(savePath() + ": ", 0), 0u) << line;
            else EXPECT_EQ(line, c.logStart + savePath());
        }
    }
}

TEST_F(SaveSystemTest, ASaveThatCannotBeWrittenIsAnErrorNotASuccess) {
    // A folder under the save's name blocks the write, and the last check makes sure that the save
    // did not replace it.
    std::filesystem::create_directory(savePath());
    PlayerVariables& p = player();
    EXPECT_FALSE(p.SavePlayer());
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].text.find(savePath()), std::string::npos) << errors()[0].text;
    EXPECT_TRUE(std::filesystem::is_directory(savePath()));
}

TEST_F(SaveSystemTest, AMissingDataFolderIsMadeOnSave) {
    // Two levels are missing, so making only the last folder would not be enough.
    engine_.setDataFolder(engine::DataFolder(folder_ + "/gone/again"));
    PlayerVariables& p = player();
    EXPECT_TRUE(p.SavePlayer());
    EXPECT_TRUE(std::filesystem::is_regular_file(folder_ + "/gone/again/player.data"));
}

// The mode rides beside the stats: it comes back with them, and the engine's next game plays it.
// A save from before there were modes has no mode file and plays Clásico.
TEST_F(SaveSystemTest, TheModeComesBackWithTheStats) {
    PlayerVariables& saved = player();
    saved.mode = GameMode::Desafio;
    setStats(saved, 3, 400, 10, 0, 4);
    ASSERT_TRUE(saved.SavePlayer());
    EXPECT_EQ(modeFileText(), "{\"mode\":\"desafio\"}\n");

    PlayerVariables& loaded = player();
    // A new player starts in Clasico, so the Desafio found after loading must come from the file.
    ASSERT_EQ(loaded.mode, GameMode::Clasico);
    ASSERT_EQ(loaded.LoadPlayer(), LoadOutcome::Loaded);
    expectStats(loaded, 3, 400, 10, 0, 4);
    EXPECT_EQ(loaded.mode, GameMode::Desafio);
    EXPECT_EQ(engine_.carried<game::ChosenMode>().mode, GameMode::Desafio);

    std::filesystem::remove(modePath());
    PlayerVariables& older = player();
    // Set to the other mode first: Clasico afterwards shows that the load assigned it, not that
    // the field kept its starting value.
    older.mode = GameMode::Desafio;
    ASSERT_EQ(older.LoadPlayer(), LoadOutcome::Loaded);
    EXPECT_EQ(older.mode, GameMode::Clasico);
    EXPECT_TRUE(errors().empty());
}

// A mode file that is not one spoils the save as a bad record does: nothing changes, and one
// error line names the mode file and the fault.
TEST_F(SaveSystemTest, ABadModeFileRefusesTheLoad) {
    // Mode files that must be refused, including one with a valid mode beside an extra key. The
    // last is 5000 spaces, over the 4096 byte limit, and is refused for its size.
    const struct {
        std::string text;
        const char* why;
    } cases[] = {
        {"", "line 1"},
        {"[\"desafio\"]", "must be {\"mode\": clasico or desafio}"},
        {R"({"mode": "facil"})", "must be {\"mode\""},
        {R"({"mode": 2})", "must be {\"mode\""},
        {R"({"mode": "desafio", "day": 3})", "must be {\"mode\""},
        {R"({"mode": {"a": {"b": 1}}})", "deep"},
        {std::string(5000, ' '), "larger than 4096 bytes"},
    };
    PlayerVariables& saved = player();
    // The stats file is sound and differs from the 1, 200, 10, 0, 1 set below, so stats taken
    // before the mode was checked would show.
    setStats(saved, 5, 500, 5, 5, 5);
    ASSERT_TRUE(saved.SavePlayer());
    for (const auto& c : cases) {
        // Cut to 40 characters so that the 5000 spaces do not fill the failure message.
        SCOPED_TRACE(c.text.substr(0, 40));
        writeModeFile(c.text);
        log_.clear();
        PlayerVariables& p = player();
        setStats(p, 1, 200, 10, 0, 1);
        EXPECT_EQ(p.LoadPlayer(), LoadOutcome::Failed);
        expectStats(p, 1, 200, 10, 0, 1);
        EXPECT_EQ(p.mode, GameMode::Clasico);
        ASSERT_EQ(errors().size(), 1u);
        EXPECT_EQ(errors()[0].text.rfind(modePath() + ": ", 0), 0u) << errors()[0].text;
        EXPECT_NE(errors()[0].text.find(c.why), std::string::npos) << errors()[0].text;
    }
}

// The two files are written as one save: when either cannot be written the save says so, and
// what was on disk before is still a save of one run.
TEST_F(SaveSystemTest, ASaveThatFailsHalfWayLeavesTheEarlierSaveWhole) {
    PlayerVariables& p = player();
    setStats(p, 1, 200, 10, 0, 1);
    ASSERT_TRUE(p.SavePlayer());
    const std::string clasico = modeFileText();

    // The stats cannot be written: the mode file is put back as it was.
    std::filesystem::remove(savePath());
    std::filesystem::create_directory(savePath());
    // The mode must change here, or a mode file left over from the failed save would look the same
    // as the restored one.
    p.mode = GameMode::Desafio;
    EXPECT_FALSE(p.SavePlayer());
    EXPECT_EQ(modeFileText(), clasico);
    ASSERT_EQ(errors().size(), 1u) << "the stats' error alone, since putting the mode back worked";

    // With no mode file before, it is taken away again.
    std::filesystem::remove(modePath());
    // The folder still blocks the stats, so this save fails as well, now with no earlier mode file
    // to put back.
    EXPECT_FALSE(p.SavePlayer());
    EXPECT_FALSE(std::filesystem::exists(modePath()));

    // The mode file cannot be written: the stats are not touched.
    std::filesystem::remove(savePath());
    setStats(p, 1, 200, 10, 0, 1);
    ASSERT_TRUE(p.SavePlayer());
    std::filesystem::remove(modePath());
    std::filesystem::create_directory(modePath());
    setStats(p, 9, 9, 9, 9, 9);
    // Drops the errors of the two failed saves above, so that the count below is of this save
    // alone.
    log_.clear();
    EXPECT_FALSE(p.SavePlayer());
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].text.find(modePath()), std::string::npos) << errors()[0].text;
    // The blocking folder has to go before loading, since a load reads the mode as well. With no
    // mode file the stats load by themselves, and they must be the earlier ones, not the nines.
    std::filesystem::remove(modePath());
    PlayerVariables& loaded = player();
    ASSERT_EQ(loaded.LoadPlayer(), LoadOutcome::Loaded);
    expectStats(loaded, 1, 200, 10, 0, 1);
}

} // namespace
