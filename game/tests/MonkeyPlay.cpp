// Monkey play: random clicks, touches and keys over every scene of the build list, with the
// game's rules checked after every frame. One run plays each scene in turn from its start and
// follows the game wherever it goes (a button that loads another scene, the main menu's "Jugar").
//
//   monkey_play [FRAMES_PER_SCENE]
//
// The seed is random unless NOVELA_MONKEY_SEED gives it; a failure prints it, with the scene,
// the frame and the last inputs, so that the run can be played again exactly.
#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <cstdint>
#include <iostream>
#include <optional>
#include <deque>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "game/ends/EndOfRun.h"
#include "game/standing/PlayerVariables.h"
#include "ScratchDataFolder.h"

namespace {

int gFramesPerScene = 20000;

// The panels of the day's phases in the game scene: at any time exactly one of them is up.
const char* const kPhasePanels[] = {"Tutorial",        "Oficina_Tutorial", "Oficina_Telefono", "ScriptingMinigame",
                                    "CastingMinigame", "ProductionMinigame", "Resume",         "Day"};
// The one error line the game writes in normal play: "Cargar" before any "Guardar".
const std::string kNoSaveYet = "Save file not found in ";
const char* const kKeys[] = {"space", "escape", "return", "left", "right", "1", "2", "3", "a", "d"};

std::uint64_t monkeySeed() {
    if (const char* given = std::getenv("NOVELA_MONKEY_SEED")) return std::strtoull(given, nullptr, 10);
    return (std::uint64_t(std::random_device{}()) << 32) | std::random_device{}();
}

// What the monkey did lately, for the failure message.
class RecentInputs {
public:
    void add(std::string what) {
        if (inputs_.size() == 12) inputs_.pop_front();
        inputs_.push_back(std::move(what));
    }
    std::string text() const {
        std::string s;
        for (const std::string& i : inputs_) s += "\n    " + i;
        return s;
    }

private:
    std::deque<std::string> inputs_;
};

class Monkey {
public:
    Monkey(engine::Engine& engine, std::uint64_t seed) : engine_(engine), random_(seed) {}

    /// Queues this frame's input: the release of last frame's press, or now and then a new
    /// press on a button that shows, anywhere on the canvas, or of a key.
    void act(RecentInputs& recent) {
        using Kind = engine::InputEvent::Kind;
        if (release_) {
            engine_.input().queue(*release_);
            release_.reset();
            return;
        }
        if (chance(0.7)) return;
        const double roll = uniform(0, 1);
        if (roll < 0.2) {
            const std::string key = kKeys[index(std::size(kKeys))];
            engine_.input().queue({Kind::KeyDown, {}, key});
            release_ = engine::InputEvent{Kind::KeyUp, {}, key};
            recent.add("key " + key);
            return;
        }
        const bool touch = roll < 0.35;
        const engine::Vec2 at = roll < 0.75 ? buttonCentre() : engine::Vec2{uniform(0, 1920), uniform(0, 1080)};
        if (!touch) engine_.input().queue({Kind::MouseMove, at, ""});
        engine_.input().queue({touch ? Kind::TouchDown : Kind::MouseDown, at, ""});
        release_ = engine::InputEvent{touch ? Kind::TouchUp : Kind::MouseUp, at, ""};
        std::ostringstream what;
        what << (touch ? "touch " : "click ") << at.x << " " << at.y;
        recent.add(what.str());
    }

private:
    bool chance(double p) { return uniform(0, 1) < p; }
    double uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(random_); }
    std::size_t index(std::size_t size) { return std::uniform_int_distribution<std::size_t>(0, size - 1)(random_); }

    // The centre of a shown button (interactable or not), or of the canvas when none shows.
    engine::Vec2 buttonCentre() {
        std::vector<engine::SceneObject*> buttons;
        engine_.activeScene()->forEachObject([&](engine::SceneObject& o) {
            if (o.visible() && o.getComponent<engine::Button>()) buttons.push_back(&o);
        });
        if (buttons.empty()) return {960, 540};
        return buttons[index(buttons.size())]->screenRect().centre();
    }

    engine::Engine& engine_;
    std::mt19937_64 random_;
    std::optional<engine::InputEvent> release_;
};

// How far the monkey got: the phases it saw and the furthest day, for the closing line.
struct Reach {
    std::set<std::string> phases;
    std::int32_t furthestDay = 0;
};

// The game's rules that hold whatever the player does; empty when they hold.
std::string brokenRule(const engine::Scene& scene, bool started, const engine::LogCapture& log, std::size_t& linesSeen,
                       Reach& reach) {
    for (; linesSeen < log.lines().size(); ++linesSeen) {
        const auto& line = log.lines()[linesSeen];
        if (line.level == engine::LogLevel::Error && line.text.rfind(kNoSaveYet, 0) != 0)
            return "an error line: " + line.text;
    }
    if (const auto* stats = scene.findComponent<game::PlayerVariables>()) {
        if (scene.name() == "Game") reach.furthestDay = std::max(reach.furthestDay, stats->cycle);
        auto outside = [](std::int32_t v, std::int32_t low, std::int32_t high) { return v < low || v > high; };
        // Money has no lower bound, and its cap holds only before an addition.
        if (outside(stats->reputation, 0, 10) || outside(stats->rating, 0, 10) ||
            outside(stats->goodActions, -10, 10) || outside(stats->cycle, 0, 10)) {
            std::ostringstream s;
            s << "a stat out of its bounds: reputation " << stats->reputation << ", rating " << stats->rating
              << ", good actions " << stats->goodActions << ", day " << stats->cycle;
            return s.str();
        }
    }
    if (scene.name() == "Game" && started) {
        std::string up;
        int count = 0;
        for (const char* name : kPhasePanels) {
            const engine::SceneObject* panel = scene.findIncludingHidden(name);
            if (panel && panel->visible()) {
                reach.phases.insert(name);
                ++count;
                up += std::string(up.empty() ? "" : ", ") + name;
            }
        }
        // One phase at a time; an ending or failure screen covers them all.
        const auto* end = scene.findComponent<game::EndOfRun>();
        const bool over = end && end->over;
        if (count != (over ? 0 : 1))
            return std::to_string(count) + " phase panels up (" + up + ")" + (over ? " under an end screen" : "");
    }
    return {};
}

TEST(MonkeyPlay, EveryScenePlayedAtRandomKeepsTheGamesRules) {
    const std::uint64_t seed = monkeySeed();
    const game::testing::ScratchDataFolder data;
    engine::Engine engine(NOVELA_CONTENT);
    engine.setDataFolder(engine::DataFolder(data.path()));
    engine.setCatalogFolder(NOVELA_CATALOGS);
    engine.random().reseed(seed);
    const engine::LogCapture log{engine.log()};
    Monkey monkey(engine, seed);
    long frames = 0;
    Reach reach;

    for (int first = 0; first < int(engine.buildList().size()); ++first) {
        engine.loadSceneNow(first);
        RecentInputs recent;
        std::size_t linesSeen = 0;
        for (int frame = 0; frame < gFramesPerScene; ++frame, ++frames) {
            const engine::Scene* before = engine.activeScene();
            monkey.act(recent);
            engine.frame(1.0 / 60);
            // A scene the game loads comes in at the end of a frame; its start steps run in the next.
            const bool started = engine.activeScene() == before;
            const std::string broken = brokenRule(*engine.activeScene(), started, log, linesSeen, reach);
            ASSERT_TRUE(broken.empty()) << broken << "\n  seed " << seed << " (NOVELA_MONKEY_SEED=" << seed
                                        << " to play it again), started in " << engine.sceneName(first)
                                        << ", now in " << engine.activeScene()->name() << ", frame " << frame
                                        << "; the last inputs:" << recent.text();
        }
    }
    std::cout << "monkey play: seed " << seed << ", " << frames << " frames over " << engine.buildList().size()
              << " scenes; in the game scene " << reach.phases.size() << " of " << std::size(kPhasePanels)
              << " phases seen, up to day " << reach.furthestDay << "\n";
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc > 1) gFramesPerScene = std::atoi(argv[1]);
    return RUN_ALL_TESTS();
}
