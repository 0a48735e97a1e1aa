// libFuzzer target: any bytes as a scene file, loaded and, when it loads, activated and run for a
// few frames with a click in the middle of the canvas. A SceneError is a fine outcome (so is any
// other engine::Error a component raises while it runs); a crash, a leak or undefined behaviour
// is not.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/scene/SceneLoader.h"

namespace {

// A content folder of its own, with an empty build list and one file of each kind of asset a
// field may name, so that fields naming them load. Removed when the fuzzer exits.
struct ContentFolder {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("novela-scene-fuzz-" + std::to_string(::getpid()));
    ContentFolder() {
        std::filesystem::create_directories(dir / "input");
        std::ofstream(dir / "build.json") << R"({"scenes": []})";
        std::ofstream(dir / "input" / "Set.json")
            << R"({"maps": [{"name": "UI", "actions": [{"name": "Tap", "bindings": ["<Mouse>/leftButton"]}]}]})";
        std::ofstream(dir / "card.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4"/>)";
        std::ofstream(dir / "story.json") << R"({"inkVersion": 21, "root": [["^Hola", "\n", "done", null]], "listDefs": {}})";
    }
    ~ContentFolder() { std::filesystem::remove_all(dir); }
};

std::string contentFolder() {
    static const ContentFolder folder;
    return folder.dir.string();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::Engine engine(contentFolder());
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        engine.setScene(engine::SceneLoader::fromText("scenes/Fuzz.json", text, "Fuzz", 0, engine));
        for (int frame = 0; frame < 3; ++frame) {
            using Kind = engine::InputEvent::Kind;
            const Kind kind = frame == 0 ? Kind::MouseDown : Kind::MouseUp;
            engine.input().queue({kind, {960, 540}, ""});
            engine.frame(1.0 / 60);
        }
    } catch (const engine::Error&) {
    }
    return 0;
}
