#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace headless {

/// How a scenario run reaches what the headless core lacks.
struct ScenarioOptions {
    std::string contentDir;
    std::optional<std::uint64_t> seed;
    /// Writes the current frame as a PNG of WIDTH x HEIGHT pixels; false with a reason when it
    /// cannot. Unset: no renderer.
    std::function<bool(engine::Engine&, const std::string& file, int width, int height, std::string& error)> screenshot;
    /// Called after every frame (the --window view draws it); false stops the whole run.
    std::function<bool(engine::Engine&)> afterFrame;
    /// Where each file's empty data folder is made; empty: the system's temporary folder.
    std::string dataParent;
    /// The language each file starts in (its `language` command changes it), and where the
    /// engine finds the catalogs; with no folder, the engine's defaults.
    std::string language = "es";
    std::string catalogFolder = {};
};

} // namespace headless
