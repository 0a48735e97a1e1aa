/*
 * Checks how the player's settings are read from and written to settings.json, and how they reach
 * the running game. The first tests call readSettings and writeSettings directly; both report
 * trouble as text, which is empty when all went well. The next two build an engine on the same
 * folder, make a choice through a menu component, and then read the file back to see that only
 * that choice changed. The last test needs no file: it passes the language sources to
 * startingLanguage as arguments.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Engine.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"
#include "game/menus/LanguageChoice.h"
#include "game/menus/ScreenChoice.h"
#include "game/settings/Settings.h"
#include "game/settings/StartingLanguage.h"

namespace {

using game::Settings;

// Gives each test a new folder with no settings file in it. The tests that need an engine build
// their own and point it at this folder.
class SettingsFile : public ::testing::Test {
protected:
    SettingsFile() {
        // mkdtemp writes the folder's real name over the X's, so the string must be writable and
        // is kept only after the call.
        std::string pattern = ::testing::TempDir() + "settings-test-XXXXXX";
        if (!::mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make " << pattern;
        folder_ = pattern;
    }
    // The error code form does not throw when the folder cannot be removed, which matters because
    // an exception leaving a destructor would end the whole test run.
    ~SettingsFile() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    std::string path() const { return folder_ + "/settings.json"; }
    void write(const std::string& text) const { std::ofstream(path(), std::ios::trunc) << text; }

    std::string folder_;
};

// No file is the ordinary state before a first choice, so it must not be reported as a fault.
TEST_F(SettingsFile, AMissingFileGivesTheDefaultsWithoutAProblem) {
    const auto read = game::readSettings(path());
    EXPECT_EQ(read.settings, Settings{});
    EXPECT_EQ(read.problem, "");
}

TEST_F(SettingsFile, WhatIsWrittenIsReadBack) {
    // Both flags are true and one volume is 0, so a zero taken for "not set" would come back as
    // something else.
    const Settings chosen{"en", 35, 0, true, true};
    ASSERT_EQ(game::writeSettings(path(), chosen), "");
    const auto read = game::readSettings(path());
    EXPECT_EQ(read.problem, "");
    EXPECT_EQ(read.settings, chosen);
}

TEST_F(SettingsFile, AKeyLeftOutKeepsItsDefault) {
    write(R"({"language": "es", "musicVolume": 10})");
    const auto read = game::readSettings(path());
    EXPECT_EQ(read.problem, "");
    EXPECT_EQ(read.settings.language, "es");
    EXPECT_EQ(read.settings.musicVolume, 10);
    // Compared with a default Settings and not with a number, so the test still holds if the
    // default changes.
    EXPECT_EQ(read.settings.effectsVolume, Settings{}.effectsVolume);
}

// A bad file gives every default (never half of it) and one line naming the file and the fault.
TEST_F(SettingsFile, ABadFileGivesTheDefaultsAndSaysWhy) {
    // Two cases put a valid musicVolume of 10 before the fault, to show that it is dropped with
    // the rest. For the range, 101 and -1 are the first whole numbers outside 0 to 100. The last
    // case nests five objects and is refused for its depth.
    const struct {
        std::string text;
        std::string why;
    } cases[] = {
        {"", "line 1"},
        {"[1, 2]", "must be a JSON object"},
        {R"({"musicVolume": 10, "volume": 3})", "unknown key \"volume\""},
        {R"({"musicVolume": 10, "language": "fr"})", "language must be"},
        {R"({"musicVolume": 101})", "musicVolume must be a whole number from 0 to 100"},
        {R"({"effectsVolume": -1})", "effectsVolume must be"},
        {R"({"effectsVolume": 2.5})", "effectsVolume must be"},
        {R"({"muted": "yes"})", "muted must be true or false"},
        {R"({"fullscreen": {"a": {"b": {"c": {"d": 1}}}}})", "deep"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        write(c.text);
        const auto read = game::readSettings(path());
        EXPECT_EQ(read.settings, Settings{});
        EXPECT_NE(read.problem.find(path() + ": "), std::string::npos) << read.problem;
        EXPECT_NE(read.problem.find(c.why), std::string::npos) << read.problem;
    }
}

TEST_F(SettingsFile, AFolderInPlaceOfTheFileIsAProblemNotACrash) {
    std::filesystem::create_directory(path());
    const auto read = game::readSettings(path());
    EXPECT_EQ(read.settings, Settings{});
    EXPECT_NE(read.problem.find("is a directory"), std::string::npos) << read.problem;
    // Writing onto a folder must fail too, and says so through a text that is not empty.
    EXPECT_NE(game::writeSettings(path(), Settings{}), "");
}

// The options page's choice is in force at once and kept in the file beside the other choices,
// which it leaves as they were; a language the game does not speak changes nothing.
TEST_F(SettingsFile, ChoosingALanguageKeepsTheOtherChoices) {
    // Written before the engine exists, and with no language key, so the choice has to add one to
    // what is already there.
    write(R"({"musicVolume": 35, "muted": true})");
    engine::Engine engine{NOVELA_CONTENT};
    engine.setDataFolder(engine::DataFolder(folder_));
    engine.setCatalogFolder(NOVELA_CATALOGS);
    // The scene is a single object built from JSON, so the component is made from its type name,
    // as in a real scene file.
    engine.setScene(engine::SceneLoader::fromText("test.json", R"({"objects": [
        {"name": "Language", "components": [{"type": "LanguageChoice"}]}]})", "Test", 0, engine));
    auto* choice = engine.activeScene()->findComponent<game::LanguageChoice>();
    ASSERT_TRUE(choice);

    choice->Choose("en");
    EXPECT_EQ(engine.language().code(), "en");
    // Starts from the defaults and sets only what the file and the choice name. Comparing whole
    // Settings then also catches a change in a field that nobody chose.
    Settings expected;
    expected.language = "en";
    expected.musicVolume = 35;
    expected.muted = true;
    EXPECT_EQ(game::readSettings(path()).settings, expected);

    // Capturing starts after the accepted choice, so the line found below belongs to the refused
    // one.
    engine::LogCapture log(engine.log());
    choice->Choose("fr");
    EXPECT_EQ(engine.language().code(), "en");
    EXPECT_TRUE(log.contains("The game speaks no language \"fr\""));
    EXPECT_EQ(game::readSettings(path()).settings, expected);
}

// Filling the screen, and back to a window, is asked of the front end at once and kept in the
// file for the next start, beside the other choices.
TEST_F(SettingsFile, ChoosingTheScreenKeepsTheOtherChoices) {
    write(R"({"language": "en", "effectsVolume": 20})");
    engine::Engine engine{NOVELA_CONTENT};
    engine.setDataFolder(engine::DataFolder(folder_));
    engine.setScene(engine::SceneLoader::fromText("test.json", R"({"objects": [
        {"name": "Screen", "components": [{"type": "ScreenChoice"}]}]})", "Test", 0, engine));
    auto* choice = engine.activeScene()->findComponent<game::ScreenChoice>();
    ASSERT_TRUE(choice);
    Settings expected;
    expected.language = "en";
    expected.effectsVolume = 20;

    // Each call is checked twice, in the engine for the present run and in the file for the next
    // start.
    choice->Fullscreen();
    EXPECT_TRUE(engine.fullscreen());
    expected.fullscreen = true;
    EXPECT_EQ(game::readSettings(path()).settings, expected);

    // Going back must store false over the true just written, not merely leave the file alone.
    choice->Window();
    EXPECT_FALSE(engine.fullscreen());
    expected.fullscreen = false;
    EXPECT_EQ(game::readSettings(path()).settings, expected);
}

// The command line wins, then the player's choice, then the system's first language the game
// speaks, then Spanish.
TEST(StartingLanguage, FollowsTheCommandLineThenTheSettingsThenTheSystem) {
    const Settings none{};
    Settings chosen{};
    chosen.language = "es";
    // A null variable is one that is unset, and an empty one is set to nothing; both count as no
    // answer. The settings are held by reference, so none and chosen must outlive the table.
    struct Case {
        const char* commandLine;
        const Settings& settings;
        const char* languageVariable;
        const char* langVariable;
        const char* starts;
    };
    // The second row shows the player's "es" beating two variables that ask for English. In
    // "fr_FR:de:en_US:es" the list is tried from the left: French and German are passed over,
    // en_US gives "en", and neither the later "es" nor the Mexican Spanish of the other variable
    // is reached. "EN" shows that case does not matter, and "C" names no language, so Spanish is
    // left.
    const Case cases[] = {
        {"en", chosen, "es", "es_ES.UTF-8", "en"},
        {"", chosen, "en", "en_US.UTF-8", "es"},
        {"", none, nullptr, "en_GB.UTF-8", "en"},
        {"", none, "", "en_GB.UTF-8", "en"},
        {"", none, "fr_FR:de:en_US:es", "es_MX.UTF-8", "en"},
        {"", none, "EN", nullptr, "en"},
        {"", none, "fr:de", "es_MX.UTF-8@euro", "es"},
        {"", none, "fr", "fr_FR.UTF-8", "es"},
        {"", none, nullptr, "C", "es"},
        {"", none, nullptr, nullptr, "es"},
        {"", none, "english", "en", "en"},
    };
    // The message prints "(unset)" for a null variable, which keeps it apart from an empty one
    // when a row fails.
    for (const Case& c : cases)
        EXPECT_EQ(game::startingLanguage(c.commandLine, c.settings, c.languageVariable, c.langVariable), c.starts)
            << c.commandLine << " / " << (c.languageVariable ? c.languageVariable : "(unset)") << " / "
            << (c.langVariable ? c.langVariable : "(unset)");
}

} // namespace
