// Writes a few save files the game would write into the folder given, as the fuzzer's
// starting inputs: mutating a valid file reaches far deeper into the reader than random bytes.

#include "save/StatRecordEncoder.h"

#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    std::error_code error;
    std::filesystem::create_directories(argv[1], error);
    if (error) {
        std::fprintf(stderr, "%s: cannot make the folder: %s\n", argv[1], error.message().c_str());
        return 1;
    }
    const save::StatRecord seeds[] = {{1, 200, 10, 0, 1}, {0, -300, 0, -10, 0}, {INT_MAX, INT_MIN, 5, 10, 9}};
    int index = 0;
    for (const save::StatRecord& seed : seeds) {
        const std::string path = std::string(argv[1]) + "/seed-" + std::to_string(index++) + ".data";
        const auto bytes = save::encodeStatRecord(seed);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::fprintf(stderr, "%s: cannot write the seed\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
