// libFuzzer target: any bytes as a content folder's build.json, read by a new engine, which then
// looks every listed scene up by its name and loads the first. A SceneError naming the file is
// a fine outcome; a crash, a leak, undefined behaviour or any other exception is not.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Engine.h"

namespace {

// A content folder of its own, whose build.json each input replaces. Removed when the fuzzer exits.
struct ContentFolder {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("novela-build-fuzz-" + std::to_string(::getpid()));
    ContentFolder() { std::filesystem::create_directories(dir / "scenes"); }
    ~ContentFolder() { std::filesystem::remove_all(dir); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ContentFolder folder;
    {
        std::ofstream out(folder.dir / "build.json", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    try {
        engine::Engine engine(folder.dir.string());
        for (const std::string& file : engine.buildList()) {
            const int index = engine.sceneIndex(std::filesystem::path(file).stem().string());
            if (index < 0) __builtin_trap(); // every listed scene can be asked for by its name
        }
        if (!engine.buildList().empty()) engine.loadSceneNow(0);
    } catch (const engine::Error&) {
    }
    return 0;
}
