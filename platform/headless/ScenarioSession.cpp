#include "platform/headless/ScenarioSession.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "platform/headless/ScenarioDataFolder.h"

namespace headless {
namespace {

constexpr double kFrame = 1.0 / 60;

} // namespace

ScenarioSession::ScenarioSession(const ScenarioOptions& options) : options_(options) {
    // Each file starts from the seed of the command line (or the process's).
    if (options_.seed) seed(*options_.seed);
    data_ = std::make_unique<ScenarioDataFolder>(options_.dataParent);
    engine_ = std::make_unique<engine::Engine>(options_.contentDir);
    log_ = std::make_unique<engine::LogCapture>();
}

ScenarioSession::~ScenarioSession() = default;

void ScenarioSession::seed(std::uint64_t n) { engine::Random::seed(n); }

void ScenarioSession::frames(int count) {
    for (int i = 0; i < count; ++i) {
        engine_->frame(kFrame);
        if (options_.afterFrame && !options_.afterFrame(*engine_)) throw RunStopped{};
    }
}

std::string ScenarioSession::withDataFolder(std::string line) const {
    static const std::string mark = "{data}";
    for (size_t at = line.find(mark); at != std::string::npos; at = line.find(mark, at + data_->path().size()))
        line.replace(at, mark.size(), data_->path());
    return line;
}

} // namespace headless
