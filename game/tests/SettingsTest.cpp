#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/settings/Settings.h"

namespace {

using game::Settings;

class SettingsFile : public ::testing::Test {
protected:
    SettingsFile() {
        std::string pattern = ::testing::TempDir() + "settings-test-XXXXXX";
        if (!::mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make " << pattern;
        folder_ = pattern;
    }
    ~SettingsFile() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    std::string path() const { return folder_ + "/settings.json"; }
    void write(const std::string& text) const { std::ofstream(path(), std::ios::trunc) << text; }

    std::string folder_;
};

TEST_F(SettingsFile, AMissingFileGivesTheDefaultsWithoutAProblem) {
    const auto read = game::readSettings(path());
    EXPECT_EQ(read.settings, Settings{});
    EXPECT_EQ(read.problem, "");
}

TEST_F(SettingsFile, WhatIsWrittenIsReadBack) {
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
    EXPECT_EQ(read.settings.effectsVolume, Settings{}.effectsVolume);
}

// A bad file gives every default (never half of it) and one line naming the file and the fault.
TEST_F(SettingsFile, ABadFileGivesTheDefaultsAndSaysWhy) {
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
    EXPECT_NE(game::writeSettings(path(), Settings{}), "");
}

} // namespace
