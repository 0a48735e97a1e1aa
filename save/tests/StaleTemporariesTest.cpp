#include <gtest/gtest.h>

#include "SaveFolder.h"
#include "save/SaveFile.h"

#include <algorithm>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using save::testing::makeOld;
using save::testing::SaveFolder;

constexpr save::StatRecord kStats{1, 200, 10, 0, 1};

void makeFile(const std::string& path) { std::ofstream(path) << "half a save"; }

// What a save finds beside it and whether it may remove it: only an old, unlocked, regular
// temporary file of this very save goes.
TEST(StaleTemporaries, ASaveRemovesOnlyTheLeftoversOfKilledSaves) {
    const SaveFolder folder;
    const std::string save = folder.savePath();
    const std::string elsewhere = folder.path() + "/elsewhere";
    makeFile(elsewhere);
    makeOld(elsewhere);

    struct Entry {
        const char* name;
        void (*make)(const std::string& path);
        bool old;
        bool stays;
    };
    const Entry entries[] = {
        {"player.data.tmp-Ab3dE9", makeFile, true, false},  // a killed save's
        {"player.data.tmp-Fr35h0", makeFile, false, true},  // made an instant ago, perhaps not locked yet
        {"player.data.tmp-Locked", makeFile, true, true},   // a live writer holds it (below)
        {"player.data.tmp-abc", makeFile, true, true},      // not a name mkostemp gives
        {"player.data.tmp-ab.def", makeFile, true, true},
        {"other.data.tmp-Ab3dE9", makeFile, true, true},    // another file's
        {"player.data.tmp-Folder", [](const std::string& p) { ASSERT_EQ(::mkdir(p.c_str(), 0700), 0); }, true, true},
        {"player.data.tmp-FiFo00", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, true, true},
        {"player.data.tmp-LinkTo", [](const std::string& p) { ASSERT_EQ(::symlink("elsewhere", p.c_str()), 0); }, true, true},
    };
    std::vector<std::string> expected{"elsewhere", "player.data"};
    for (const Entry& e : entries) {
        const std::string path = folder.path() + "/" + e.name;
        e.make(path);
        if (e.old) makeOld(path);
        if (e.stays) expected.push_back(e.name);
    }
    std::sort(expected.begin(), expected.end());
    // A writer locks its file from the moment it exists until it is renamed.
    const int writer = ::open((folder.path() + "/player.data.tmp-Locked").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(::flock(writer, LOCK_EX), 0);

    const save::SaveResult result = save::writeSaveFile(save, kStats);
    ::close(writer);

    ASSERT_TRUE(result.ok()) << result.reason();
    EXPECT_EQ(folder.entries(), expected);
}

} // namespace
