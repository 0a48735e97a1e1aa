#include <gtest/gtest.h>

#include "SaveFolder.h"
#include "save/SaveFile.h"

#include <chrono>
#include <csignal>
#include <iostream>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using save::StatRecord;
using save::testing::SaveFolder;

constexpr StatRecord kFirst{1, 200, 10, 0, 1};
constexpr StatRecord kSecond{-5, -300, 7, -10, 9};
constexpr int kKills = 200;

// Saves for ever, alternating the two records, starting with the one not yet on disk; tells
// the parent through `ready` that it has started.
[[noreturn]] void saveUntilKilled(const std::string& path, int ready) {
    const char started = 1;
    if (::write(ready, &started, 1) != 1) ::_exit(1);
    for (bool second = true;; second = !second) (void)save::writeSaveFile(path, second ? kSecond : kFirst);
}

// A process killed at any moment of a save leaves the old record or the new one, whole.
TEST(SaveCrash, KillingASaveAnywhereLeavesTheOldOrTheNewRecord) {
    const SaveFolder folder;
    const std::string path = folder.savePath();
    ASSERT_TRUE(save::writeSaveFile(path, kFirst).ok());

    // Kills spread over a few saves' time, so they land in every step of one, not only in the first.
    const auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(save::writeSaveFile(path, kFirst).ok());
    const auto oneSave = (std::chrono::steady_clock::now() - begin) / 10;
    auto window = std::chrono::duration_cast<std::chrono::microseconds>(3 * oneSave) + std::chrono::microseconds(50);

    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    std::uniform_int_distribution<long> delay(0, window.count());
    int foundSecond = 0;
    int killedWhileWriting = 0;

    for (int kill = 0; kill < kKills; ++kill) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            saveUntilKilled(path, ready[1]);
        }
        ::close(ready[1]);
        char started = 0;
        const bool childStarted = ::read(ready[0], &started, 1) == 1;
        ::close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(childStarted);

        const save::LoadResult result = save::readSaveFile(path);
        ASSERT_EQ(result.status(), save::LoadResult::Status::Loaded)
            << "kill " << kill << " (seed " << seed << "): " << result.reason();
        const StatRecord& found = *result.record();
        ASSERT_TRUE(found == kFirst || found == kSecond) << "kill " << kill << " (seed " << seed << ")";
        foundSecond += found == kSecond ? 1 : 0;
        // A temporary file left behind means this kill came between its creation and the rename.
        if (folder.entries().size() > static_cast<std::size_t>(1 + killedWhileWriting)) ++killedWhileWriting;
        // On a loaded machine (or with the leftovers each save looks over) a child's save takes
        // longer than the ones timed above: while no kill has come after a whole save, widen.
        if (foundSecond == 0 && kill % 20 == 19) {
            window *= 2;
            delay = std::uniform_int_distribution<long>(0, window.count());
        }
    }
    std::cout << "killed " << kKills << " saves (window " << window.count() << " us): second record found "
              << foundSecond << " times, killed while writing " << killedWhileWriting << " times\n";
    // Without this the kills all came before the child's first save and proved nothing.
    EXPECT_GT(foundSecond, 0);
    EXPECT_GT(killedWhileWriting, 0);

    // What the killed saves left is no one's once it has aged: the next save clears it away.
    for (const std::string& name : folder.entries()) save::testing::makeOld(folder.path() + "/" + name);
    ASSERT_TRUE(save::writeSaveFile(path, kFirst).ok());
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"player.data"});
}

} // namespace
