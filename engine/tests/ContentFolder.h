#pragma once
// A throw-away content folder for tests that need files on disk. It starts with an empty build
// list, since an engine refuses a folder without one; a test that needs scenes writes its own.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace enginetest {

class ContentFolder {
public:
    ContentFolder() {
        path_ = std::filesystem::temp_directory_path() / ("novela-test-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(path_);
        write("build.json", R"({"scenes": []})");
    }
    ~ContentFolder() { std::filesystem::remove_all(path_); }

    /// Writes a file under the folder, making its folders.
    void write(const std::string& relative, const std::string& text) const {
        auto file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    std::string path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

} // namespace enginetest
