#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/tests/ContentFolder.h"
#include "platform/sdl/LogFile.h"
#include "platform/sdl/VideoSession.h"

namespace {

std::string contents(const std::string& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// SDL's preferences folder with an empty organisation is the engine's own default folder, so
// the game and the scenario runner agree on where saves live; the engine joins file names on
// with "/", so the trailing separator goes.
TEST(DataFolder, IsSdlsPreferencesFolderWithoutItsTrailingSeparator) {
    enginetest::ContentFolder home;
    const char* old = std::getenv("XDG_DATA_HOME");
    const std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    const std::string path = sdlfront::VideoSession::prefPath();
    if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(path, home.path() + "/novela");
}

TEST(LogFile, WritesEveryLineWithItsLevelToTheDataFolder) {
    enginetest::ContentFolder folder;
    {
        sdlfront::LogFile log(folder.path());
        EXPECT_EQ(log.path(), folder.path() + "/novela.log");
        engine::Log::info("Día 1: suena el teléfono");
        engine::Log::error("no scene Nope in the build list");
        // Written through: a crash right now would lose nothing.
        const std::string text = contents(log.path());
        EXPECT_NE(text.find(" info Día 1: suena el teléfono\n"), std::string::npos) << text;
        EXPECT_NE(text.find(" error no scene Nope in the build list\n"), std::string::npos) << text;
    }
    engine::Log::info("after the game closed its log");
    EXPECT_EQ(contents(folder.path() + "/novela.log").find("after"), std::string::npos);
}

TEST(LogFile, FallsBackToTheConsoleWhenTheFolderCannotBeWritten) {
    engine::LogCapture capture;
    sdlfront::LogFile log("/nonexistent/folder");
    EXPECT_EQ(log.path(), "");
    EXPECT_EQ(capture.lines().size(), 1u);
}

// A disk that fills up while the game runs: the console says so once and keeps every line.
TEST(LogFile, SaysOnceWhenTheFileStopsBeingWritable) {
    enginetest::ContentFolder folder;
    std::filesystem::create_symlink("/dev/full", folder.path() + "/novela.log");
    sdlfront::LogFile log(folder.path());
    ASSERT_EQ(log.path(), folder.path() + "/novela.log");
    testing::internal::CaptureStderr();
    engine::Log::error("first");
    engine::Log::error("second");
    const std::string console = testing::internal::GetCapturedStderr();
    EXPECT_EQ(console, "error: first\nwarning: cannot write the log file " + log.path() +
                           " (No space left on device); logging to the console only\nerror: second\n");
}

} // namespace
