/*
 * Checks that LogFile copies an engine log's lines into novela.log while it lives, and that an
 * unwritable folder or file leads to one notice. Each test has its own Log, so line counts cannot
 * mix.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/tests/ContentFolder.h"
#include "platform/sdl/LogFile.h"

namespace {

// Opens the file afresh on each call, so it sees what has reached the file and not what a writer
// still buffers; an unopenable file reads as empty.
std::string contents(const std::string& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LogFile, WritesEveryLineWithItsLevelToTheDataFolder) {
    enginetest::ContentFolder folder;
    engine::Log engineLog;
    {
        sdlfront::LogFile log(engineLog, folder.path());
        EXPECT_EQ(log.path(), folder.path() + "/novela.log");
        engineLog.info("Día 1: suena el teléfono");
        engineLog.error("no scene Nope in the build list");
        // Written through: a crash right now would lose nothing.
        const std::string text = contents(log.path());
        EXPECT_NE(text.find(" info Día 1: suena el teléfono\n"), std::string::npos) << text;
        EXPECT_NE(text.find(" error no scene Nope in the build list\n"), std::string::npos) << text;
    }
    // The LogFile died with the scope above, while the Log it was attached to lives on and must
    // still accept lines.
    engineLog.info("after the game closed its log");
    EXPECT_EQ(contents(folder.path() + "/novela.log").find("after"), std::string::npos);
}

TEST(LogFile, FallsBackToTheConsoleWhenTheFolderCannotBeWritten) {
    engine::Log engineLog;
    engine::LogCapture capture(engineLog);
    sdlfront::LogFile log(engineLog, "/nonexistent/folder");
    EXPECT_EQ(log.path(), "");
    // Nothing else logs here, so the one line comes from the constructor.
    EXPECT_EQ(capture.lines().size(), 1u);
}

// A disk that fills up while the game runs: the console says so once and keeps every line.
TEST(LogFile, SaysOnceWhenTheFileStopsBeingWritable) {
    enginetest::ContentFolder folder;
    // Opening /dev/full succeeds but writing to it fails with ENOSPC, so the path stays set and
    // the failure shows only at the first line.
    std::filesystem::create_symlink("/dev/full", folder.path() + "/novela.log");
    engine::Log engineLog;
    sdlfront::LogFile log(engineLog, folder.path());
    ASSERT_EQ(log.path(), folder.path() + "/novela.log");
    testing::internal::CaptureStderr();
    engineLog.error("first");
    engineLog.error("second");
    const std::string console = testing::internal::GetCapturedStderr();
    EXPECT_EQ(console, "error: first\nwarning: cannot write the log file " + log.path() +
                           " (No space left on device); logging to the console only\nerror: second\n");
}

} // namespace
