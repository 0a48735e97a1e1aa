#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/headless/ScenarioLine.h"

namespace engine {
class Engine;
class LogCapture;
} // namespace engine

namespace headless {

class ScenarioDataFolder;

/// How a scenario run reaches what the headless core lacks.
struct ScenarioOptions {
    std::string contentDir;
    std::optional<std::uint64_t> seed;
    /// Writes the current frame as PNG; false with a reason when it cannot. Unset: no renderer.
    std::function<bool(engine::Engine&, const std::string& file, std::string& error)> screenshot;
    /// Called after every frame (the --window view draws it).
    std::function<void(engine::Engine&)> afterFrame;
    /// Where each file's empty data folder is made; empty: the system's temporary folder.
    std::string dataParent;
};

/// Runs scenario files against the headless engine with fixed 1/60 s frames, synthetic input
/// and an empty data folder per file, printing every failed expectation and command as FILE:LINE: and a closing
/// "N passed, M failed".
class ScenarioRunner {
public:
    /// The largest scenario file read; the game's are a few kilobytes.
    static constexpr std::size_t kMaxFileBytes = 1u << 20;
    /// The most one command may run, so that a typo cannot stall a run: an hour of frames.
    static constexpr int kMaxFrames = 60 * 60 * 60;
    static constexpr double kMaxAdvanceSeconds = 60 * 60;
    /// The fastest time scale a scenario may set.
    static constexpr double kMaxTimeScale = 100;

    ScenarioRunner(ScenarioOptions options, std::ostream& out);
    ~ScenarioRunner();

    /// Runs one file on a fresh engine; false (and a failure) when the file cannot be read
    /// at all, which the command treats as a bad argument.
    bool runFile(const std::string& path);
    /// Prints the closing line.
    void printSummary() const;

    int passed() const { return passed_; }
    int failed() const { return failed_; }

private:
    struct Failure;
    void runLine(const std::vector<Token>& tokens);
    void frames(int count);
    void pointer(bool touch, const std::vector<Token>& args);
    void expect(const std::vector<Token>& args);
    void dataEntry(const std::string& command, const std::vector<Token>& args);
    /// The line with every "{data}" replaced by this file's data folder.
    std::string withDataFolder(std::string line) const;
    void check(bool ok, const std::string& expected, const std::string& found);

    ScenarioOptions options_;
    std::ostream& out_;
    // Declared before the engine, so it is removed only after the engine is gone.
    std::unique_ptr<ScenarioDataFolder> data_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::LogCapture> log_;
    std::string file_;
    int line_ = 0;
    int passed_ = 0;
    int failed_ = 0;
};

} // namespace headless
