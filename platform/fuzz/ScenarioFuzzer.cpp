// libFuzzer target: any bytes as a scenario file, run by the scenario runner on a content folder
// of a few small scenes of the engine's own components. Commands that cannot run are failures the
// runner reports and goes past, and a file it refuses is a fine outcome; a crash, a leak,
// undefined behaviour or an exception that escapes the runner is a fault. Each input gets a
// budget of frames, after which the run stops as a closed watch window stops it, so
// `frames 216000` costs no more than `frames 600`: the runner's own limits are its tests' job.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <streambuf>
#include <string>

#include "platform/headless/ScenarioRunner.h"

namespace {

constexpr int kFramesPerInput = 600;

// A content folder with the seed scenes in its build list, and the file each input is written to.
// Removed when the fuzzer exits.
struct Workspace {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("novela-scenario-fuzz-" + std::to_string(::getpid()));
    std::filesystem::path content = dir / "content";
    std::filesystem::path scenario = dir / "input.scenario";
    Workspace() {
        std::filesystem::create_directories(content / "scenes");
        std::filesystem::create_directories(content / "input");
        std::string list;
        for (const auto& seed : std::filesystem::directory_iterator(NOVELA_FUZZ_SCENES)) {
            std::filesystem::copy_file(seed.path(), content / "scenes" / seed.path().filename());
            list += std::string(list.empty() ? "" : ", ") + "\"scenes/" + seed.path().filename().string() + "\"";
        }
        std::ofstream(content / "build.json") << "{\"scenes\": [" << list << "]}";
        std::ofstream(content / "input" / "Set.json")
            << R"({"maps": [{"name": "UI", "actions": [{"name": "Tap", "bindings": ["<Mouse>/leftButton"]}]}]})";
        std::ofstream(content / "card.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4"/>)";
    }
    ~Workspace() { std::filesystem::remove_all(dir); }
};

// The runner's report goes nowhere: only what it does matters here.
struct Discard : std::streambuf {
    int overflow(int c) override { return c; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Workspace workspace;
    {
        std::ofstream out(workspace.scenario, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    Discard discard;
    std::ostream report(&discard);
    int frames = 0;
    headless::ScenarioOptions options;
    options.contentDir = workspace.content.string();
    options.seed = 1;
    options.afterFrame = [&frames](engine::Engine&) { return ++frames <= kFramesPerInput; };
    options.dataParent = workspace.dir.string();
    headless::ScenarioRunner runner(std::move(options), report);
    runner.runFile(workspace.scenario.string());
    return 0;
}
