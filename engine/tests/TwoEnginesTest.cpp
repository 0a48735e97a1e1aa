#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "ContentFolder.h"
#include "TestComponents.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"

using namespace engine;

namespace {

// A component draws from its engine's range and from a generator of its own, and says so in its
// engine's log, as the game's components do.
std::vector<int> drawAndLog(Component& c, RandomGenerator& own, int draws) {
    std::vector<int> seen;
    for (int i = 0; i < draws; ++i) {
        seen.push_back(c.services().random().range(0, 1000000));
        seen.push_back(own.range(0, 1000000));
        c.log().info(c.object().name() + " drew " + std::to_string(seen.back()));
    }
    return seen;
}

struct Table {
    explicit Table(std::uint64_t seed) {
        engine.random().reseed(seed);
        engine.setScene(std::make_unique<Scene>("Table", 0, engine));
        player = &engine.activeScene()->addObject("Player").addComponent<enginetest::Everything>();
        own = player->services().random().generator();
    }
    std::vector<int> draw(int draws) { return drawAndLog(*player, own, draws); }
    enginetest::ContentFolder folder;
    Engine engine{folder.path()};
    LogCapture log{engine.log()};
    Component* player = nullptr;
    RandomGenerator own{0};
};

// Two engines side by side share nothing: each one's draws are those of its seed alone, however
// the two interleave, and each log hears its own engine only.
TEST(TwoEngines, DrawAndLogIndependently) {
    Table alone(7);
    const std::vector<int> sequence = alone.draw(50);

    Table a(7), b(7), c(8);
    std::vector<int> fromA, fromB, fromC;
    for (int i = 0; i < 50; ++i) {
        for (int v : a.draw(1)) fromA.push_back(v);
        for (int v : c.draw(1)) fromC.push_back(v);
        for (int v : b.draw(1)) fromB.push_back(v);
    }
    EXPECT_EQ(fromA, sequence);
    EXPECT_EQ(fromB, sequence);
    EXPECT_NE(fromC, sequence);
    EXPECT_EQ(a.log.lines().size(), 50u);
    EXPECT_EQ(a.log.countStartingWith("Player drew "), 50);
    EXPECT_EQ(b.log.lines().size(), 50u);
    EXPECT_EQ(c.log.lines().size(), 50u);
}

// Engines on threads of their own, as the simulator's jobs run, give what each gives alone.
TEST(TwoEngines, RunOnThreadsOfTheirOwn) {
    const char* kScene = R"({"objects": [{"name": "Player", "components": [{"type": "Everything"}]}]})";
    auto play = [&](std::uint64_t seed) {
        Table t(seed);
        t.engine.setScene(SceneLoader::fromText("t.json", kScene, "T", 0, t.engine));
        for (int frame = 0; frame < 20; ++frame) t.engine.frame(1.0 / 60);
        auto* player = t.engine.activeScene()->findComponent<enginetest::Everything>();
        RandomGenerator own = player->services().random().generator();
        std::vector<int> seen = drawAndLog(*player, own, 200);
        seen.push_back(int(t.log.lines().size()));
        return seen;
    };
    const std::vector<int> first = play(1), second = play(2);
    std::vector<int> onThreadA, onThreadB;
    std::thread ta([&] { onThreadA = play(1); });
    std::thread tb([&] { onThreadB = play(2); });
    ta.join();
    tb.join();
    EXPECT_EQ(onThreadA, first);
    EXPECT_EQ(onThreadB, second);
}

} // namespace
