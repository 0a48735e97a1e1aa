/*
 * Checks AppOptions::parse() and the two help texts without starting an engine. One test runs a
 * table of refused command lines and compares the full error text, another reads back the fields
 * of accepted ones, and the last looks for option names in the usage strings. Rewording an error
 * message in the parser therefore means changing the table here too.
 */
#include <gtest/gtest.h>

#include "app/AppOptions.h"

namespace {

struct Refused {
    AppCommand command;
    std::vector<std::string> args;
    // The exact text expected in `error`, also printed to identify the case when an expectation
    // fails.
    const char* message;
};

TEST(AppOptions, EachBadCommandLineIsRefusedWithItsReason) {
    const auto play = AppCommand::Play, scenario = AppCommand::Scenario;
    // The cases reach each stage of parse(): unknown word, wrong command, repeat, absent or empty
    // value, a value its own function refuses, and the --frames check made after the last word.
    const Refused cases[] = {
        {play, {"--window"}, "--window is an option of novela scenario only"},
        {scenario, {"--frames", "3", "a.scenario"}, "--frames is not an option of novela scenario"},
        {scenario, {"--screenshot", "a.png", "a.scenario"}, "--screenshot is not an option of novela scenario"},
        {play, {"--frames", "3", "--screenshot", "shot.jpg"}, "--screenshot needs a file name ending in .png, not shot.jpg"},
        {play, {"--frames", "3", "--screenshot", "shot"}, "--screenshot needs a file name ending in .png, not shot"},
        {play, {"--seed", "1", "--seed", "2"}, "--seed is given twice"},
        {scenario, {"--window", "a.scenario", "--window"}, "--window is given twice"},
        {play, {"-h", "--help"}, "--help is given twice"},
        {play, {"--content", ""}, "--content needs a value that is not empty"},
        {scenario, {"--data-dir", ""}, "--data-dir needs a value that is not empty"},
        {play, {"--scene"}, "--scene needs a value"},
        {play, {"--seed", "-1"}, "--seed needs a whole number, not -1"},
        {play, {"--frames", "0"}, "--frames needs a positive whole number, not 0"},
        {play, {"--screenshot", "shot.png"}, "--screenshot needs --frames N"},
        {scenario, {"--fast"}, "unknown option --fast"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(AppOptions::parse(c.args, c.command, error)) << c.message;
        EXPECT_EQ(error, c.message);
    }
}

TEST(AppOptions, EachCommandTakesItsOwnOptions) {
    std::string error;
    auto o = AppOptions::parse({"--scene", "Sandbox", "--data-dir", "d", "--content", "c", "--seed", "7", "--frames", "30",
                                "--screenshot", "shot.png"},
                               AppCommand::Play, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->scene, "Sandbox");
    EXPECT_EQ(o->dataDir, "d");
    EXPECT_EQ(o->contentDir, "c");
    EXPECT_EQ(o->seed, 7u);
    EXPECT_EQ(o->frames, 30);
    EXPECT_EQ(o->screenshot, "shot.png");

    // The files stand on both sides of the options, and "-" must stay among them in its place.
    o = AppOptions::parse({"a.scenario", "--window", "--seed", "1", "-", "b.scenario"}, AppCommand::Scenario, error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->window);
    EXPECT_EQ(o->files, (std::vector<std::string>{"a.scenario", "-", "b.scenario"}));
}

// The help texts are built from the option table: each names exactly the options its command takes.
TEST(AppOptions, EachHelpTextNamesTheOptionsOfItsCommand) {
    for (const char* option : {"--scene", "--frames", "--screenshot", "--data-dir", "--content", "--seed", "--help"})
        EXPECT_NE(playUsage().find(option), std::string::npos) << option;
    // The trailing space matches the padding that follows a name in the option list, so a --window
    // row would be found if the play command listed it.
    EXPECT_EQ(playUsage().find("--window "), std::string::npos);
    for (const char* option : {"--window", "--data-dir", "--content", "--seed", "--help"})
        EXPECT_NE(scenarioUsage().find(option), std::string::npos) << option;
    EXPECT_EQ(scenarioUsage().find("--frames"), std::string::npos);
    // This line comes from headless::languageHelp(), not the option table, and shows that the
    // scenario commands are appended to the usage.
    EXPECT_NE(scenarioUsage().find("  expect shown TARGET true|false "), std::string::npos) << scenarioUsage();
}

} // namespace
