// Reading a whole file: only regular files, within a size cap, and every refusal says which rule.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "engine/core/WholeFile.h"

namespace {

namespace fs = std::filesystem;
using engine::FileError;
using engine::readWholeFile;

struct WholeFileTest : ::testing::Test {
    // The process id keeps test programs running at the same time out of each other's files.
    fs::path dir = fs::temp_directory_path() / ("novela-wholefile-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
    std::string write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is on file before
        // the path is returned. Binary mode keeps the byte count equal to text.size().
        std::ofstream(dir / name, std::ios::binary) << text;
        return (dir / name).string();
    }
    static std::string refusal(const std::string& path, std::size_t cap) {
        try {
            readWholeFile(path, cap);
        } catch (const FileError& e) {
            return e.what();
        }
        // Matches none of the expected messages, so a read that succeeds fails the comparison.
        return "read without complaint";
    }
};

TEST_F(WholeFileTest, ReadsARegularFileWholeUpToItsCap) {
    const std::string text(200'000, 'x');
    EXPECT_EQ(readWholeFile(write("big.txt", text), text.size()), text);
    // The cap is inclusive: zero bytes fit a cap of 0, as 200000 bytes fit a cap of 200000 above.
    EXPECT_EQ(readWholeFile(write("empty.txt", ""), 0), "");
    EXPECT_EQ(refusal(write("over.txt", text), text.size() - 1), "is larger than 199999 bytes");
}

TEST_F(WholeFileTest, RefusesWhatIsNotARegularFile) {
    const std::string fifo = (dir / "pipe").string();
    // Nothing opens the writing end, so a plain blocking open for reading would hang the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(refusal(dir.string(), 1 << 20), "is a directory, not a file");
    EXPECT_EQ(refusal(fifo, 1 << 20), "is not a regular file"); // and returns at once
    EXPECT_EQ(refusal("/dev/zero", 1 << 20), "is not a regular file");
    EXPECT_EQ(refusal((dir / "missing.json").string(), 1 << 20), "cannot be read: No such file or directory");
}

} // namespace
