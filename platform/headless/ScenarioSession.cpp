#include "platform/headless/ScenarioSession.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "platform/headless/ScenarioDataFolder.h"

namespace headless {
namespace {

constexpr double kFrame = 1.0 / 60;

} // namespace

ScenarioSession::ScenarioSession(const ScenarioOptions& options) : options_(options) {
    // Each file starts from a fresh engine on its own empty data folder, with the seed of the
    // command line (or a random one).
    data_ = std::make_unique<ScenarioDataFolder>(options_.dataParent);
    engine_ = std::make_unique<engine::Engine>(options_.contentDir);
    engine_->setDataFolder(engine::DataFolder(data_->path()));
    if (options_.seed) seed(*options_.seed);
    log_ = std::make_unique<engine::LogCapture>(engine_->log());
    // Without catalogs (a runner made by a test) the labels draw what the code wrote.
    if (!options_.catalogFolder.empty()) {
        engine_->setCatalogFolder(options_.catalogFolder);
        engine_->setLanguage(options_.language);
    }
}

// The scene goes while the capture still listens: what its destroy steps log ("loop stop: ring")
// belongs to this file's run, not to standard error after the summary.
ScenarioSession::~ScenarioSession() { engine_->unloadScene(); }

void ScenarioSession::seed(std::uint64_t n) { engine_->random().reseed(n); }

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
