#include <gtest/gtest.h>

#include "SaveFolder.h"
#include "save/SaveFile.h"
#include "save/StatRecordEncoder.h"

#include <csignal>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

using save::LoadResult;
using save::StatRecord;
using save::testing::SaveFolder;
using Status = save::LoadResult::Status;

constexpr StatRecord kOld{1, 200, 10, 0, 1};
constexpr StatRecord kNew{0, -300, 3, -10, 2};

std::string errorText(int error) { return std::error_code(error, std::generic_category()).message(); }

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    ASSERT_TRUE(out.good()) << path;
}

void expectHolds(const std::string& path, const StatRecord& stats) {
    const LoadResult result = save::readSaveFile(path);
    ASSERT_EQ(result.status(), Status::Loaded) << result.reason();
    EXPECT_TRUE(*result.record() == stats);
}

TEST(SaveFile, SavingTwiceKeepsOnlyTheSecondRecord) {
    const SaveFolder folder;
    ASSERT_TRUE(save::writeSaveFile(folder.savePath(), kOld).ok());
    const save::SaveResult second = save::writeSaveFile(folder.savePath(), kNew);
    ASSERT_TRUE(second.ok()) << second.reason();

    expectHolds(folder.savePath(), kNew);
    EXPECT_EQ(std::filesystem::file_size(folder.savePath()), save::encodeStatRecord(kNew).size());
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"player.data"}) << "no temporary file is left behind";
}

TEST(SaveFile, MissingFileIsNotFound) {
    const SaveFolder folder;
    for (const std::string& path : {folder.savePath(), folder.path() + "/no-such-folder/player.data"}) {
        const LoadResult result = save::readSaveFile(path);
        EXPECT_EQ(result.status(), Status::NotFound) << path << ": " << result.reason();
        EXPECT_FALSE(result.record().has_value());
    }
}

// What lies at the save's path and what loading it must say: refused, naming the file.
TEST(SaveFile, WhatIsNotASaveIsRefused) {
    const SaveFolder folder;
    const std::string path = folder.savePath();
    struct Case {
        const char* name;
        void (*make)(const std::string& path);
        const char* reasonPart;
    };
    const Case cases[] = {
        {"directory", [](const std::string& p) { ASSERT_EQ(::mkdir(p.c_str(), 0755), 0); }, ": not a regular file"},
        // Without a non-blocking open this would hang waiting for a writer.
        {"fifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, ": not a regular file"},
        {"over_the_cap", [](const std::string& p) { writeBytes(p, std::string(65537, '\0')); },
         ": the file is 65537 bytes, more than the 65536 a save may have"},
        {"text", [](const std::string& p) { writeBytes(p, "reputation=1\n"); },
         ": byte 0: expected the serialization header"},
        {"empty", [](const std::string& p) { writeBytes(p, ""); }, ": byte 0: the file is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(path);
        c.make(path);
        const LoadResult result = save::readSaveFile(path);
        EXPECT_EQ(result.status(), Status::Refused);
        EXPECT_EQ(result.reason().rfind(path + c.reasonPart, 0), 0u) << result.reason();
    }
}

// A file that opens but cannot be read is the system's error, not a refusal: reading the
// start of this process's memory file fails with an I/O error.
TEST(SaveFile, ReadFailureIsAReadError) {
    const LoadResult result = save::readSaveFile("/proc/self/mem");
    EXPECT_EQ(result.status(), Status::ReadError);
    EXPECT_EQ(result.reason(), "/proc/self/mem: cannot read: " + errorText(EIO));
}

TEST(SaveFile, SavingIntoAMissingFolderFails) {
    const SaveFolder folder;
    const std::string path = folder.path() + "/gone/player.data";
    const save::SaveResult result = save::writeSaveFile(path, kOld);
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.reason().find(path), std::string::npos) << result.reason();
    EXPECT_NE(result.reason().find(errorText(ENOENT)), std::string::npos) << result.reason();
    EXPECT_TRUE(folder.entries().empty());
}

// Saves `record` in a child process after `prepare` has run there, so limits and a changed
// user stay out of the test process; returns the child's result, "saved" or the reason.
std::string saveInChild(const std::string& path, const StatRecord& record, void (*prepare)()) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return "cannot make a pipe: " + errorText(errno);
    const pid_t child = ::fork();
    if (child < 0) return "cannot fork: " + errorText(errno);
    if (child == 0) {
        ::close(pipeEnds[0]);
        prepare();
        const save::SaveResult result = save::writeSaveFile(path, record);
        const std::string report = result.ok() ? "saved" : result.reason();
        const bool sent = ::write(pipeEnds[1], report.data(), report.size()) == static_cast<ssize_t>(report.size());
        ::_exit(sent ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    std::string report;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<size_t>(n));
    ::close(pipeEnds[0]);
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return "the saving child did not finish cleanly: " + report;
    }
    return report;
}

// The disk refusing the bytes halfway: the child saves under a file size limit smaller than
// the record, so its writes stop short with EFBIG. The old save must still load whole.
TEST(SaveFile, AWriteCutShortFailsAndKeepsTheOldSave) {
    const SaveFolder folder;
    ASSERT_TRUE(save::writeSaveFile(folder.savePath(), kOld).ok());

    const std::string report = saveInChild(folder.savePath(), kNew, [] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{100, 100};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });

    EXPECT_EQ(report.rfind("cannot write " + folder.savePath() + ".tmp-", 0), 0u) << report;
    EXPECT_NE(report.find(errorText(EFBIG)), std::string::npos) << report;
    expectHolds(folder.savePath(), kOld);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"player.data"}) << "the temporary file is removed";
}

// A folder the game may read but not write: the save fails before anything is written, and
// says so. Root writes anywhere, so the child gives up root first when it has it.
TEST(SaveFile, AReadOnlyFolderFailsAndKeepsTheOldSave) {
    const SaveFolder folder;
    ASSERT_TRUE(save::writeSaveFile(folder.savePath(), kOld).ok());
    ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0);

    const std::string report = saveInChild(folder.savePath(), kNew, [] {
        constexpr uid_t kNobody = 65534;
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(2);
    });
    ASSERT_EQ(::chmod(folder.path().c_str(), 0700), 0);

    EXPECT_EQ(report, "cannot create a temporary file beside " + folder.savePath() + ": " + errorText(EACCES));
    expectHolds(folder.savePath(), kOld);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"player.data"});
}

// A folder in the way of the save: the rename fails, and the temporary file goes.
TEST(SaveFile, AFailedRenameRemovesTheTemporaryFile) {
    const SaveFolder folder;
    ASSERT_EQ(::mkdir(folder.savePath().c_str(), 0755), 0);
    const save::SaveResult result = save::writeSaveFile(folder.savePath(), kOld);
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.reason().find("cannot rename"), std::string::npos) << result.reason();
    EXPECT_NE(result.reason().find(errorText(EISDIR)), std::string::npos) << result.reason();
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"player.data"});
}

} // namespace
