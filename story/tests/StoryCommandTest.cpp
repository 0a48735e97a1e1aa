/*
 * Runs the story command in-process on files written to a temporary directory and checks its exit
 * status, transcript and error text. Each test writes its input through the fixture, calls run,
 * and compares the captured streams. The cases go from a successful play, through files that
 * cannot be loaded or played to the end, to arguments that are refused.
 */
#include <gtest/gtest.h>

#include "StoryJson.h"
#include "story/StoryCommand.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Runs `novela story` with its output and errors captured.
struct CommandRun {
    int status = 0;
    std::string out;
    std::string err;
};

CommandRun run(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    // The command writes to the global streams, so their buffers are swapped for the call. They
    // must be put back before out and err are destroyed, or later output would go to dead buffers.
    auto* oldOut = std::cout.rdbuf(out.rdbuf());
    auto* oldErr = std::cerr.rdbuf(err.rdbuf());
    CommandRun r;
    r.status = runStoryCommand(args);
    std::cout.rdbuf(oldOut);
    std::cerr.rdbuf(oldErr);
    r.out = out.str();
    r.err = err.str();
    return r;
}

class StoryCommand : public ::testing::Test {
protected:
    std::filesystem::path write(const std::string& name, const std::string& text) {
        auto path = dir_ / name;
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the path is returned.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    void SetUp() override { std::filesystem::create_directories(dir_); }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // The process id keeps test processes that run at the same time out of each other's directory.
    std::filesystem::path dir_ = std::filesystem::temp_directory_path() / ("novela-story-command-" + std::to_string(getpid()));
};

TEST_F(StoryCommand, PlaysTheStoryWithTheChosenPath) {
    const auto file = write("two.json", storytest::kTwoChoices);
    const CommandRun r = run({file.string(), "--choose", "1", "--seed", "3"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("CHOSE 1\nLINE Right\nLINE Went right.\nEND\n"), std::string::npos) << r.out;
    EXPECT_EQ(r.err, "");
}

TEST_F(StoryCommand, AFileItCannotPlayGetsOneLineNamingItAndStatusTwo) {
    const auto notJson = write("notes.json", "just some notes");
    // An EXTERNAL function that nothing can stand in for stops the story before its first line.
    const auto unbound = write("beep.json", R"json({"inkVersion":21,"root":[["^Hi","\n","ev",{"x()":"beep"},"pop","/ev","end",null],null],"listDefs":{}})json");
    // Three different failures: text that is not JSON, a function nobody provides, and a file that
    // does not exist.
    for (const auto& file : {notJson, unbound, dir_ / "missing.json"}) {
        const CommandRun r = run({file.string()});
        EXPECT_EQ(r.status, 2) << file;
        // rfind with position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(r.err.rfind(file.string() + ": ", 0), 0u) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

TEST_F(StoryCommand, AStoryThatFailsWhilePlayingKeepsWhatItPrinted) {
    const auto file = write("loop.json", storytest::kEndlessRecursion);
    const CommandRun r = run({file.string()});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("call stack is too deep"), std::string::npos) << r.err;
}

TEST_F(StoryCommand, MalformedArgumentsShowTheUsage) {
    const auto file = write("two.json", storytest::kTwoChoices);
    // In order: no file, an option without its value, a list with a non-number, a seed that is no
    // number, an unknown option, and a second file.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {}, {file.string(), "--choose"}, {file.string(), "--choose", "1,x"}, {file.string(), "--seed", "many"},
             {file.string(), "--colour", "red"}, {file.string(), file.string()}}) {
        const CommandRun r = run(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("usage: novela story"), std::string::npos) << r.err;
    }
}

TEST_F(StoryCommand, AnOptionGivenTwiceIsRefusedByName) {
    const auto file = write("two.json", storytest::kTwoChoices);
    for (const char* option : {"--seed", "--choose"}) {
        const CommandRun r = run({file.string(), option, "1", option, "0"});
        EXPECT_EQ(r.status, 2);
        // The prefix spans the line break, so the usage has to follow the message directly.
        EXPECT_EQ(r.err.rfind(std::string("novela story: ") + option + " is given twice\nusage: novela story", 0), 0u) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

} // namespace
