#pragma once

// An empty folder of a test's own, removed with everything in it afterwards: the test's engine
// takes it as its data folder, so that the test's saves meet no one's.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

namespace game::testing {

class ScratchDataFolder {
public:
    ScratchDataFolder() {
        std::string pattern = ::testing::TempDir() + "novela-data-XXXXXX";
        if (!::mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make " << pattern;
        path_ = pattern;
    }
    ScratchDataFolder(const ScratchDataFolder&) = delete;
    ScratchDataFolder& operator=(const ScratchDataFolder&) = delete;
    ~ScratchDataFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

} // namespace game::testing
