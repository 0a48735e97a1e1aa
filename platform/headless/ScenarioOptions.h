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
    /// Writes the current frame as PNG; false with a reason when it cannot. Unset: no renderer.
    std::function<bool(engine::Engine&, const std::string& file, std::string& error)> screenshot;
    /// Called after every frame (the --window view draws it); false stops the whole run.
    std::function<bool(engine::Engine&)> afterFrame;
    /// Where each file's empty data folder is made; empty: the system's temporary folder.
    std::string dataParent;
};

} // namespace headless
