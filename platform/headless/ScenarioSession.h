#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/headless/ScenarioOptions.h"

namespace engine {
class Engine;
class LogCapture;
} // namespace engine

namespace headless {

class ScenarioDataFolder;

/// Thrown out of a command when the run was asked to stop between frames (a quit event in the
/// watch window: closed, Ctrl-C or SIGTERM); the runner stops there.
struct RunStopped {};

/// What the commands of one scenario file work on: a fresh engine seeded as the options say,
/// the log lines seen since the last `scene` or `clear log`, and an empty data folder of its own.
class ScenarioSession {
public:
    /// Makes the data folder, then the engine; throws std::exception when either cannot be made.
    explicit ScenarioSession(const ScenarioOptions& options);
    ~ScenarioSession();
    ScenarioSession(const ScenarioSession&) = delete;
    ScenarioSession& operator=(const ScenarioSession&) = delete;

    engine::Engine& engine() { return *engine_; }
    engine::LogCapture& log() { return *log_; }
    const ScenarioDataFolder& data() const { return *data_; }
    const ScenarioOptions& options() const { return options_; }

    /// Seeds every random source from N.
    void seed(std::uint64_t n);
    /// Runs COUNT frames of 1/60 s, each followed by the options' afterFrame; throws RunStopped
    /// when that asks to stop.
    void frames(int count);
    /// LINE with every "{data}" replaced by this file's data folder.
    std::string withDataFolder(std::string line) const;

private:
    const ScenarioOptions& options_;
    // Declared before the engine, so it is removed only after the engine is gone.
    std::unique_ptr<ScenarioDataFolder> data_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::LogCapture> log_;
};

} // namespace headless
